// SPDX-License-Identifier: GPL-3.0-or-later
// Small graph files whose searches the checker and practice tests walk through.
#pragma once

// Start 1, end 6. Step 1 settles 2 (10), step 2 settles 3 (13), which lowers
// 5 from 28 to 13 + 14 = 27 and 6 from 30 to 29; through 4 (25), 5 would cost 28.
inline constexpr char LessonGraphML[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="x" for="node" attr.name="x" attr.type="int"/>
  <key id="y" for="node" attr.name="y" attr.type="int"/>
  <key id="w" for="edge" attr.name="weight" attr.type="int"/>
  <key id="s" for="graph" attr.name="start" attr.type="string"/>
  <key id="t" for="graph" attr.name="end" attr.type="string"/>
  <graph edgedefault="undirected">
    <data key="s">a</data>
    <data key="t">f</data>
    <node id="a"><data key="x">40</data><data key="y">160</data></node>
    <node id="b"><data key="x">140</data><data key="y">50</data></node>
    <node id="c"><data key="x">140</data><data key="y">270</data></node>
    <node id="d"><data key="x">240</data><data key="y">160</data></node>
    <node id="e"><data key="x">290</data><data key="y">270</data></node>
    <node id="f"><data key="x">290</data><data key="y">50</data></node>
    <edge source="a" target="b"><data key="w">10</data></edge>
    <edge source="a" target="c"><data key="w">13</data></edge>
    <edge source="a" target="d"><data key="w">25</data></edge>
    <edge source="a" target="e"><data key="w">28</data></edge>
    <edge source="b" target="f"><data key="w">20</data></edge>
    <edge source="c" target="e"><data key="w">14</data></edge>
    <edge source="c" target="f"><data key="w">16</data></edge>
    <edge source="d" target="e"><data key="w">3</data></edge>
  </graph>
</graphml>
)";
// 2 and 3 are both 1 from the start 1, and 4 is 1 from each.
inline constexpr char SquareGraphML[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="x" for="node" attr.name="x" attr.type="int"/>
  <key id="y" for="node" attr.name="y" attr.type="int"/>
  <key id="w" for="edge" attr.name="weight" attr.type="int"/>
  <key id="s" for="graph" attr.name="start" attr.type="string"/>
  <key id="t" for="graph" attr.name="end" attr.type="string"/>
  <graph edgedefault="undirected">
    <data key="s">1</data>
    <data key="t">4</data>
    <node id="1"><data key="x">60</data><data key="y">60</data></node>
    <node id="2"><data key="x">260</data><data key="y">60</data></node>
    <node id="3"><data key="x">60</data><data key="y">260</data></node>
    <node id="4"><data key="x">260</data><data key="y">260</data></node>
    <edge source="1" target="2"><data key="w">1</data></edge>
    <edge source="1" target="3"><data key="w">1</data></edge>
    <edge source="2" target="4"><data key="w">1</data></edge>
    <edge source="3" target="4"><data key="w">1</data></edge>
  </graph>
</graphml>
)";
