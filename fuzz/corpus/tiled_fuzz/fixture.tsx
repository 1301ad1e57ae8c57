<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="Fixture" tilewidth="16" tileheight="16" tilecount="32" columns="16">
 <image source="PrtFixture.bmp" width="256" height="32"/>
 <tile id="1">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="attribute" type="int" value="66"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="attribute" type="int" value="67"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="attribute" type="int" value="96"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="attribute" type="int" value="84"/>
  </properties>
 </tile>
 <tile id="6">
  <properties>
   <property name="attribute" type="int" value="85"/>
  </properties>
 </tile>
 <tile id="8">
  <properties>
   <property name="attribute" type="int" value="2"/>
  </properties>
 </tile>
 <tile id="9">
  <properties>
   <property name="attribute" type="int" value="128"/>
  </properties>
 </tile>
 <tile id="17">
  <properties>
   <property name="attribute" type="int" value="70"/>
  </properties>
 </tile>
 <tile id="31">
  <properties>
   <property name="attribute" type="int" value="163"/>
  </properties>
 </tile>
</tileset>
