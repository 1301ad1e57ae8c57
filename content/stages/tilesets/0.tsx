<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="0" tilewidth="16" tileheight="16" tilecount="256" columns="16">
 <image source="Prt0.bmp" width="256" height="256"/>
 <tile id="1">
  <properties>
   <property name="attribute" type="int" value="65"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="attribute" type="int" value="1"/>
  </properties>
 </tile>
</tileset>
