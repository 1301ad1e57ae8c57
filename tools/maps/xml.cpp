/*
 * Turns the text of an XML document into a tree of XmlNode by recursive descent, and escapes text
 * for writing one. ParseXml sets up a single Reader whose position and line move forward through
 * the text; ReadElement calls itself for each child element, with helpers consuming names,
 * attributes and references. A helper that returns false has already written the error with the
 * current line, so its caller only passes the false up. The tree is filled in place, so after a
 * failure the root may hold a partial result.
 */
#include "maps/xml.h"

#include <cstring>

namespace {

// Elements nest this deep at most; map files use four levels.
constexpr int kMaxDepth = 64;

// Holds references to the text and file name, so both must outlive it. pos counts bytes, and line
// is the 1-based line that pos stands on.
struct Reader {
  const std::string& s;
  const std::string& file;
  std::string* error;
  size_t pos = 0;
  int line = 1;

  bool AtEnd() const { return pos >= s.size(); }
  // Comparing at the very end of the text is allowed and just fails to match. Beyond the end
  // compare throws, so pos must not pass s.size().
  bool LooksAt(const char* lit) const { return s.compare(pos, std::strlen(lit), lit) == 0; }

  // Counts the newlines it passes, so whatever may contain one has to be skipped through here or
  // later error lines drift.
  void Advance(size_t n) {
    for (size_t i = 0; i < n && pos < s.size(); ++i) {
      if (s[pos] == '\n') ++line;
      ++pos;
    }
  }

  bool Fail(const std::string& what) {
    *error = file + ":" + std::to_string(line) + ": " + what;
    return false;
  }

  void SkipSpace() {
    while (!AtEnd() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\r' || s[pos] == '\n')) {
      Advance(1);
    }
  }

  // Skips up to and over `end`; false when the document ends first.
  bool SkipPast(const char* end, const char* what) {
    size_t at = s.find(end, pos);
    if (at == std::string::npos) return Fail(std::string("unterminated ") + what);
    // pos is still on the opening mark: with pos 10 and "-->" found at 20, this advances 13 bytes
    // to 23.
    Advance(at + std::strlen(end) - pos);
    return true;
  }

  // Bytes from 0x80 up are accepted, so UTF-8 names pass undecoded. The parameter is unsigned
  // because a signed char would make those bytes negative.
  static bool IsNameChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':' || c >= 0x80;
  }

  bool ReadName(std::string* name) {
    // Moving pos directly is fine here, as a newline is not a name character and the line count
    // cannot change.
    size_t start = pos;
    while (!AtEnd() && IsNameChar(static_cast<unsigned char>(s[pos]))) ++pos;
    if (pos == start) return Fail("a name is expected here");
    unsigned char first = static_cast<unsigned char>(s[start]);
    if ((first >= '0' && first <= '9') || first == '-' || first == '.') {
      return Fail("a name cannot start with '" + std::string(1, s[start]) + "'");
    }
    name->assign(s, start, pos - start);
    return true;
  }

  // Expects a code point no higher than 0x10FFFF, which ReadEntity ensures. For example 0xE9
  // becomes the two bytes 0xC3 0xA9.
  static void PutUtf8(unsigned long c, std::string* out) {
    if (c < 0x80) {
      out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out->push_back(static_cast<char>(0xC0 | (c >> 6)));
      out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out->push_back(static_cast<char>(0xE0 | (c >> 12)));
      out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out->push_back(static_cast<char>(0xF0 | (c >> 18)));
      out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }

  // At '&': decodes one entity reference into *out.
  bool ReadEntity(std::string* out) {
    size_t semi = s.find(';', pos);
    // The distance limit lets a stray '&' with a ';' far behind it be reported as bare, not as a
    // huge unknown entity.
    if (semi == std::string::npos || semi - pos > 12) return Fail("a bare '&' (write &amp;)");
    std::string ref = s.substr(pos + 1, semi - pos - 1);
    if (ref == "lt") {
      out->push_back('<');
    } else if (ref == "gt") {
      out->push_back('>');
    } else if (ref == "amp") {
      out->push_back('&');
    } else if (ref == "quot") {
      out->push_back('"');
    } else if (ref == "apos") {
      out->push_back('\'');
    } else if (ref.size() > 1 && ref[0] == '#') {
      bool hex = ref[1] == 'x';
      std::string digits = ref.substr(hex ? 2 : 1);
      if (digits.empty()) return Fail("an empty character reference");
      unsigned long c = 0;
      for (char d : digits) {
        int v;
        if (d >= '0' && d <= '9') {
          v = d - '0';
        } else if (hex && d >= 'a' && d <= 'f') {
          v = d - 'a' + 10;
        } else if (hex && d >= 'A' && d <= 'F') {
          v = d - 'A' + 10;
        } else {
          return Fail("a malformed character reference &" + ref + ";");
        }
        c = c * (hex ? 16 : 10) + v;
        // Checked after each digit, so c is at most 0x10FFFF before the next multiplication and
        // cannot overflow however many digits follow. "&#x41;" gives 4 * 16 + 1 = 65, an 'A'.
        if (c > 0x10FFFF) return Fail("a character reference beyond Unicode &" + ref + ";");
      }
      // Surrogates are halves of UTF-16 pairs, not characters, and have no valid UTF-8 form.
      if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) {
        return Fail("a character reference to an invalid character &" + ref + ";");
      }
      PutUtf8(c, out);
    } else {
      return Fail("an unknown entity &" + ref + ";");
    }
    Advance(semi + 1 - pos);
    return true;
  }

  bool ReadAttributes(XmlNode* node, bool* empty) {
    for (;;) {
      // Remembered to tell whether any space was skipped: a="1"b="2" is refused, while a space
      // before '>' or "/>" stays optional.
      size_t before = pos;
      SkipSpace();
      if (AtEnd()) return Fail("the document ends inside the tag <" + node->name + ">");
      if (s[pos] == '>') {
        Advance(1);
        *empty = false;
        return true;
      }
      if (LooksAt("/>")) {
        Advance(2);
        *empty = true;
        return true;
      }
      if (pos == before) return Fail("a space is expected between attributes");
      std::string key;
      if (!ReadName(&key)) return false;
      SkipSpace();
      if (AtEnd() || s[pos] != '=') return Fail("the attribute " + key + " has no '=' and value");
      Advance(1);
      SkipSpace();
      if (AtEnd() || (s[pos] != '"' && s[pos] != '\'')) {
        return Fail("the value of " + key + " must be in quotes");
      }
      char quote = s[pos];
      Advance(1);
      std::string value;
      for (;;) {
        if (AtEnd()) return Fail("the value of " + key + " is not closed");
        char c = s[pos];
        // Only the quote that opened the value ends it, so the other kind may appear inside.
        if (c == quote) break;
        if (c == '<') return Fail("a '<' inside the value of " + key);
        // A decoded character is appended as it is, so "&#10;" keeps its newline where a raw one
        // turns into a space.
        if (c == '&') {
          if (!ReadEntity(&value)) return false;
          continue;
        }
        // Whitespace in attribute values is normalised to spaces.
        value.push_back(c == '\t' || c == '\n' || c == '\r' ? ' ' : c);
        Advance(1);
      }
      Advance(1);
      if (node->Attribute(key.c_str())) return Fail("the attribute " + key + " appears twice");
      node->attributes.emplace_back(key, value);
    }
  }

  // At '<' of a start tag.
  bool ReadElement(XmlNode* node, int depth) {
    // The root has depth 0 and each child one more. The limit bounds the recursion, and with it
    // the call stack.
    if (depth > kMaxDepth) return Fail("elements nest too deeply");
    node->line = line;
    Advance(1);
    if (!ReadName(&node->name)) return false;
    bool empty;
    if (!ReadAttributes(node, &empty)) return false;
    if (empty) return true;
    for (;;) {
      if (AtEnd()) return Fail("the element <" + node->name + "> is not closed");
      char c = s[pos];
      if (c == '<') {
        if (LooksAt("</")) {
          Advance(2);
          std::string closing;
          if (!ReadName(&closing)) return false;
          if (closing != node->name) {
            return Fail("</" + closing + "> closes <" + node->name + "> opened at line " +
                        std::to_string(node->line));
          }
          SkipSpace();
          if (AtEnd() || s[pos] != '>') return Fail("the closing tag </" + closing + "> lacks '>'");
          Advance(1);
          return true;
        }
        // The longer openings are tested before the plain "<!", which would match them as well.
        if (LooksAt("<!--")) {
          if (!SkipPast("-->", "comment")) return false;
        } else if (LooksAt("<![CDATA[")) {
          Advance(9);
          size_t end = s.find("]]>", pos);
          if (end == std::string::npos) return Fail("unterminated CDATA section");
          if (node->text.empty()) node->textLine = line;
          // CDATA is copied raw, with no references decoded, and joins any text before it. This
          // must precede the Advance that moves pos.
          node->text.append(s, pos, end - pos);
          Advance(end + 3 - pos);
        } else if (LooksAt("<?")) {
          if (!SkipPast("?>", "processing instruction")) return false;
        } else if (LooksAt("<!")) {
          return Fail("declarations are not allowed inside elements");
        } else {
          node->children.emplace_back();
          // The reference to the new child stays valid during the call, which adds only to that
          // child's own children and not to this vector.
          if (!ReadElement(&node->children.back(), depth + 1)) return false;
        }
        continue;
      }
      // Whitespace counts as text too: when a newline directly follows the start tag, textLine is
      // the tag's line, not the next one.
      if (node->text.empty()) node->textLine = line;
      if (c == '&') {
        if (!ReadEntity(&node->text)) return false;
        continue;
      }
      if (c == '>' && pos >= 2 && s.compare(pos - 2, 2, "]]") == 0) {
        return Fail("the text \"]]>\" outside a CDATA section");
      }
      node->text.push_back(c);
      Advance(1);
    }
  }

  // Comments, processing instructions and whitespace before or after the root element.
  bool SkipMisc() {
    for (;;) {
      SkipSpace();
      if (LooksAt("<!--")) {
        if (!SkipPast("-->", "comment")) return false;
      } else if (LooksAt("<?")) {
        if (!SkipPast("?>", "processing instruction")) return false;
      } else if (LooksAt("<!")) {
        return Fail("document type declarations are not supported");
      } else {
        return true;
      }
    }
  }
};

}  // namespace

// The pointer refers into this node, so it holds only while the attributes are unchanged.
const std::string* XmlNode::Attribute(const char* key) const {
  for (const auto& a : attributes) {
    if (a.first == key) return &a.second;
  }
  return nullptr;
}

bool ParseXml(const std::string& text, const std::string& file, XmlNode* root, std::string* error) {
  Reader r{text, file, error};
  // Skips a UTF-8 byte order mark, which contains no newline.
  if (r.LooksAt("\xEF\xBB\xBF")) r.pos = 3;
  if (!r.SkipMisc()) return false;
  if (r.AtEnd() || text[r.pos] != '<') return r.Fail("the document has no root element");
  *root = XmlNode();
  if (!r.ReadElement(root, 0)) return false;
  if (!r.SkipMisc()) return false;
  // A second root element ends up here as well, since SkipMisc stops at its '<'.
  if (!r.AtEnd()) return r.Fail("text after the root element");
  return true;
}

// Each input character is handled once, so the '&' of an inserted escape is not escaped again.
// Single quotes stay as they are, so attribute values must be written in double quotes.
std::string EscapeXml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}
