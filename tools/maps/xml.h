// A small, strict XML reader for the subset map editors write: one root element, attributes in
// single or double quotes, character data, comments, CDATA, processing instructions and the
// predefined and numeric entities. Document type declarations are refused.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct XmlNode {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlNode> children;
  std::string text;  // character data directly inside the element, entities decoded
  int line = 0;      // line of the start tag
  int textLine = 0;  // line where the element's character data starts

  // The attribute's value, or null when the element has none of that name.
  const std::string* Attribute(const char* key) const;
};

// Parses a document into its root element. Errors read "file:line: what is wrong".
bool ParseXml(const std::string& text, const std::string& file, XmlNode* root, std::string* error);

// Text with &, <, > and " escaped, for attribute values and character data.
std::string EscapeXml(const std::string& text);
