'use strict';
// The IANA zones' boundaries as @photostructure/tz-lookup (CC0) keeps them, for the program to find the
// zone that holds any point: the package's quadtree of the world (a text of digits in base 56, '#' to
// 'Z') and its list of zone names, read from the package's one file as it ships them; core/zone_map.cpp
// walks the tree as the package's own function does. At sea the tree holds the nautical zones
// (Etc/GMT+10 ...).
const fs = require('fs');

const LOOKUP_SOURCE = require.resolve('@photostructure/tz-lookup');

function readZoneMap(source = LOOKUP_SOURCE) {
  const text = fs.readFileSync(source, 'latin1');
  const tree = text.match(/var X="([#-Z]*)"/);
  const zones = text.match(/T=(\[[^\]]*\])/);
  if (!tree || !zones) throw new Error(`${source}: found no zone tree and zone list`);
  return { tree: tree[1], zones: JSON.parse(zones[1]) };
}

module.exports = { readZoneMap };
