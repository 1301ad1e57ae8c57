<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="Crypt" tilewidth="16" tileheight="16" tilecount="256" columns="16">
 <image source="PrtCrypt.bmp" width="256" height="256"/>
 <tile id="1">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="6">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="7">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="8">
  <properties>
   <property name="attribute" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="9">
  <properties>
   <property name="attribute" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="10">
  <properties>
   <property name="attribute" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="11">
  <properties>
   <property name="attribute" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="12">
  <properties>
   <property name="attribute" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="13">
  <properties>
   <property name="attribute" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="14">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="15">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="16">
  <properties>
   <property name="attribute" type="int" value="84"/>
  </properties>
 </tile>
 <tile id="17">
  <properties>
   <property name="attribute" type="int" value="85"/>
  </properties>
 </tile>
 <tile id="18">
  <properties>
   <property name="attribute" type="int" value="86"/>
  </properties>
 </tile>
 <tile id="19">
  <properties>
   <property name="attribute" type="int" value="87"/>
  </properties>
 </tile>
 <tile id="20">
  <properties>
   <property name="attribute" type="int" value="80"/>
  </properties>
 </tile>
 <tile id="21">
  <properties>
   <property name="attribute" type="int" value="81"/>
  </properties>
 </tile>
 <tile id="22">
  <properties>
   <property name="attribute" type="int" value="82"/>
  </properties>
 </tile>
 <tile id="23">
  <properties>
   <property name="attribute" type="int" value="83"/>
  </properties>
 </tile>
 <tile id="24">
  <properties>
   <property name="attribute" type="int" value="116"/>
  </properties>
 </tile>
 <tile id="25">
  <properties>
   <property name="attribute" type="int" value="117"/>
  </properties>
 </tile>
 <tile id="26">
  <properties>
   <property name="attribute" type="int" value="118"/>
  </properties>
 </tile>
 <tile id="27">
  <properties>
   <property name="attribute" type="int" value="119"/>
  </properties>
 </tile>
 <tile id="28">
  <properties>
   <property name="attribute" type="int" value="112"/>
  </properties>
 </tile>
 <tile id="29">
  <properties>
   <property name="attribute" type="int" value="113"/>
  </properties>
 </tile>
 <tile id="30">
  <properties>
   <property name="attribute" type="int" value="114"/>
  </properties>
 </tile>
 <tile id="31">
  <properties>
   <property name="attribute" type="int" value="115"/>
  </properties>
 </tile>
 <tile id="32">
  <properties>
   <property name="attribute" type="int" value="2"/>
  </properties>
 </tile>
 <tile id="33">
  <properties>
   <property name="attribute" type="int" value="2"/>
  </properties>
 </tile>
 <tile id="34">
  <properties>
   <property name="attribute" type="int" value="2"/>
  </properties>
 </tile>
 <tile id="35">
  <properties>
   <property name="attribute" type="int" value="97"/>
  </properties>
 </tile>
 <tile id="36">
  <properties>
   <property name="attribute" type="int" value="66"/>
  </properties>
 </tile>
 <tile id="37">
  <properties>
   <property name="attribute" type="int" value="66"/>
  </properties>
 </tile>
 <tile id="38">
  <properties>
   <property name="attribute" type="int" value="98"/>
  </properties>
 </tile>
 <tile id="39">
  <properties>
   <property name="attribute" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="40">
  <properties>
   <property name="attribute" type="int" value="67"/>
  </properties>
 </tile>
 <tile id="41">
  <properties>
   <property name="attribute" type="int" value="128"/>
  </properties>
 </tile>
 <tile id="42">
  <properties>
   <property name="attribute" type="int" value="129"/>
  </properties>
 </tile>
 <tile id="43">
  <properties>
   <property name="attribute" type="int" value="130"/>
  </properties>
 </tile>
 <tile id="44">
  <properties>
   <property name="attribute" type="int" value="131"/>
  </properties>
 </tile>
 <tile id="45">
  <properties>
   <property name="attribute" type="int" value="160"/>
  </properties>
 </tile>
 <tile id="46">
  <properties>
   <property name="attribute" type="int" value="161"/>
  </properties>
 </tile>
 <tile id="47">
  <properties>
   <property name="attribute" type="int" value="162"/>
  </properties>
 </tile>
 <tile id="48">
  <properties>
   <property name="attribute" type="int" value="163"/>
  </properties>
 </tile>
 <tile id="49">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="50">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="51">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="52">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="53">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="54">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="55">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="56">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="57">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="58">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="59">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="80">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="81">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="82">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="83">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="84">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="85">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="86">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="87">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="88">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="89">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="90">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="91">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="92">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="93">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="96">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="97">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="99">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="100">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="112">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="113">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="114">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="115">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="128">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="129">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="130">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="131">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="144">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="145">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
</tileset>
