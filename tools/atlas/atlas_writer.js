'use strict';
// Writes the atlas file "tvworld.adb" in the format the program's reader expects (see core/atlas.h):
// header with magic, version and the positions of the zone-name table, the name index and the division
// table, offset table by region row, one node per region holding its places in letter groups, the zone
// names the places refer to by number, the region-name table, the name index, the division table, then
// the zone map.
// Integers are big-endian.
const { searchKey } = require('./names');
const { divisionOtherNames } = require('./divisions');

const MAGIC = 'Kalomithra Hora';
const VERSION = 4;
const OFFSET_TABLE_POSITION = 100;
const ZONE_TABLE_POINTER_POSITION = 19;
const INDEX_POINTER_POSITION = 23;
const REGION_NAMES_POINTER_POSITION = 27;
const DESCRIPTION_POSITION = 31;
const DIVISIONS_POINTER_POSITION = 92;
const ZONE_MAP_POINTER_POSITION = 96;
const LONGEST_KEY = 255; // a key's length is one byte
const DESCRIPTION_CAPACITY = DIVISIONS_POINTER_POSITION - DESCRIPTION_POSITION;
const NO_DIVISION = 0xffff;
const END_OF_LIST = 0x80; // first byte of a size word that ends a place list
const END_OF_BLOCK = 0x40; // ... and also ends a region's block
const NODE_HEADER_SIZE = 5;
const GROUP_HEADER_SIZE = 6;
const OTHER_NAME_BIT = 0x80000000; // in a key's place number: the key is one of the place's other names

function sizeWord(flags, size) {
  const word = Buffer.alloc(4);
  word.writeUInt32BE(size);
  word[0] |= flags;
  return word;
}

// Whole degrees, minutes and seconds of a magnitude, rounded to the second.
function splitDegrees(value) {
  const seconds = Math.round(Math.abs(value) * 3600);
  return [Math.floor(seconds / 3600), Math.floor((seconds % 3600) / 60), seconds % 60];
}

// Place record: name length, name, then 14 bytes: first value (0), longitude degrees, minutes with the
// east bit, seconds; latitude likewise with the north bit; second value (altitude in metres: the city
// list has none, 0); standard and daylight zone in quarter hours east; the number of its IANA zone in
// the zone-name table.
function placeRecord(place, zoneNumbers) {
  const name = Buffer.from(place.name, 'latin1');
  const [lonDeg, lonMin, lonSec] = splitDegrees(place.longitude);
  const [latDeg, latMin, latSec] = splitDegrees(place.latitude);
  const data = Buffer.alloc(14);
  data[2] = lonDeg;
  data[3] = lonMin | (place.longitude >= 0 ? 0x80 : 0);
  data[4] = lonSec;
  data[5] = latDeg;
  data[6] = latMin | (place.latitude >= 0 ? 0x80 : 0);
  data[7] = latSec;
  data.writeInt8(place.standardMinutes / 15, 10);
  data.writeInt8(place.daylightMinutes / 15, 11);
  data.writeUInt16BE(zoneNumbers.get(place.zone), 12);
  return Buffer.concat([Buffer.from([name.length]), name, data]);
}

function initialOf(place) {
  return place.name[0].toUpperCase();
}

// The region's letter groups, in character order, places in name order inside each. The last group's
// size is 0: it runs to the end of the node. Sets each place's `recordOffset` within the groups' bytes.
function letterGroups(places, zoneNumbers) {
  const groups = new Map();
  for (const place of places) {
    const initial = initialOf(place);
    if (!groups.has(initial)) groups.set(initial, []);
    groups.get(initial).push(place);
  }
  const initials = [...groups.keys()].sort();
  let offset = 0;
  return initials.map((initial, i) => {
    offset += GROUP_HEADER_SIZE;
    const records = groups.get(initial).map((place) => {
      const record = placeRecord(place, zoneNumbers);
      place.recordOffset = offset;
      offset += record.length;
      return record;
    });
    const bytes = Buffer.concat(records);
    const size = i === initials.length - 1 ? 0 : GROUP_HEADER_SIZE + bytes.length;
    return Buffer.concat([sizeWord(END_OF_LIST, size), Buffer.from([1, initial.charCodeAt(0)]), bytes]);
  });
}

// Every node starts with the byte that ends the block before it. Sets each place's `recordPosition`, the
// file position of its record, for a node laid at `position`.
function regionNode(code, places, position, zoneNumbers) {
  const key = Buffer.from(code, 'latin1');
  const contents = Buffer.concat(letterGroups(places, zoneNumbers));
  const contentStart = position + NODE_HEADER_SIZE + key.length;
  for (const place of places) place.recordPosition = contentStart + place.recordOffset;
  const size = NODE_HEADER_SIZE + key.length + contents.length;
  return Buffer.concat([sizeWord(END_OF_LIST | END_OF_BLOCK, size), Buffer.from([key.length]), key, contents]);
}

// The zone-name table: the number of names (2 bytes), then each name as its length (1 byte) and its
// ASCII text, in character order; a place refers to its zone by the name's number in this order.
function zoneTable(zoneNames) {
  const count = Buffer.alloc(2);
  count.writeUInt16BE(zoneNames.length);
  const names = zoneNames.map((zone) => {
    const text = Buffer.from(zone, 'latin1');
    return Buffer.concat([Buffer.from([text.length]), text]);
  });
  return Buffer.concat([count, ...names]);
}

// The order of the name index, which the reader's binary search follows: bytes compared with ASCII
// letters upper-cased (and no other byte changed), a name before the longer names it begins.
function compareKeyBytes(a, b) {
  const upper = (byte) => (byte >= 0x61 && byte <= 0x7a ? byte - 0x20 : byte);
  const length = Math.min(a.length, b.length);
  for (let i = 0; i < length; ++i) {
    const difference = upper(a[i]) - upper(b[i]);
    if (difference !== 0) return difference;
  }
  return a.length - b.length;
}

// The region-name table: the number of names (2 bytes), then each as its region row (2), its length (1)
// and its search key.
function regionNameTable(regionNames) {
  const count = Buffer.alloc(2);
  count.writeUInt16BE(regionNames.length);
  const names = regionNames.map(({ row, key }) => {
    const text = Buffer.from(key, 'latin1');
    const head = Buffer.alloc(3);
    head.writeUInt16BE(row, 0);
    head.writeUInt8(text.length, 2);
    return Buffer.concat([head, text]);
  });
  return Buffer.concat([count, ...names]);
}

// The search keys of a place: its name's, then its other names' that differ from it and each other.
function placeKeys(place) {
  const keys = new Set([place.name, ...(place.otherNames ?? [])].map(searchKey));
  return [...keys].filter((key) => key !== '' && key.length <= LONGEST_KEY);
}

// The name index: every place by the search keys of its name and other names, in key order (the same
// key of several places in file order, a place's name before its other names). Layout: place count (4),
// key count (4), longest key in bytes (1); for each place in file order its record's position (4),
// population (4) and region row (2); for each key its text's offset in the text pool (4) and its place's
// number in the place list (4; top bit set for an other name); the pool, each text as its length (1)
// and its bytes.
function nameIndex(placesInFileOrder, rowOfPlace) {
  const keys = [];
  placesInFileOrder.forEach((place, number) => {
    const nameKey = searchKey(place.name);
    for (const key of placeKeys(place)) {
      const entry = key === nameKey ? number : (number | OTHER_NAME_BIT) >>> 0;
      keys.push({ text: Buffer.from(key, 'latin1'), entry });
    }
  });
  keys.sort((a, b) => compareKeyBytes(a.text, b.text) || a.entry - b.entry);

  const head = Buffer.alloc(9);
  head.writeUInt32BE(placesInFileOrder.length, 0);
  head.writeUInt32BE(keys.length, 4);
  head.writeUInt8(keys.reduce((longest, key) => Math.max(longest, key.text.length), 0), 8);
  const places = Buffer.alloc(10 * placesInFileOrder.length);
  placesInFileOrder.forEach((place, number) => {
    places.writeUInt32BE(place.recordPosition, 10 * number);
    places.writeUInt32BE(place.population ?? 0, 10 * number + 4);
    places.writeUInt16BE(rowOfPlace.get(place), 10 * number + 8);
  });
  const entries = Buffer.alloc(8 * keys.length);
  const pool = [];
  let poolSize = 0;
  keys.forEach((key, i) => {
    entries.writeUInt32BE(poolSize, 8 * i);
    entries.writeUInt32BE(key.entry, 8 * i + 4);
    pool.push(Buffer.from([key.text.length]), key.text);
    poolSize += 1 + key.text.length;
  });
  return Buffer.concat([head, places, entries, ...pool]);
}

// The zone map: the length of the zone tree (4) and its text, then the number of zone names (2) and each
// as its length (1) and its ASCII text, in the order the tree numbers them.
function zoneMapTable({ tree, zones }) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(tree.length);
  return Buffer.concat([length, Buffer.from(tree, 'latin1'), zoneTable(zones)]);
}

// The division table: the number of divisions (2), each as its region row (2), its name's length (1)
// and its name; the number of their other names (2), each as its division's number (2), its length (1)
// and its search key (a division's own name is one of them); then for each place in file order the
// number of its division (2; 0xFFFF for none). Divisions in the order of their places' first.
function divisionTable(placesInFileOrder, rowOfPlace) {
  const numbers = new Map();
  const divisions = [];
  for (const place of placesInFileOrder) {
    if (place.division && !numbers.has(place.division)) {
      numbers.set(place.division, divisions.length);
      divisions.push({ division: place.division, row: rowOfPlace.get(place) });
    }
  }
  const count = (n) => {
    const bytes = Buffer.alloc(2);
    bytes.writeUInt16BE(n);
    return bytes;
  };
  const entry = (number, text) => {
    const bytes = Buffer.from(text, 'latin1');
    const head = Buffer.alloc(3);
    head.writeUInt16BE(number, 0);
    head.writeUInt8(bytes.length, 2);
    return Buffer.concat([head, bytes]);
  };
  const names = divisions.flatMap(({ division }, number) =>
    [searchKey(division.name), ...divisionOtherNames(division)].map((key) => entry(number, key)),
  );
  const ofPlaces = Buffer.alloc(2 * placesInFileOrder.length);
  placesInFileOrder.forEach((place, i) =>
    ofPlaces.writeUInt16BE(place.division ? numbers.get(place.division) : NO_DIVISION, 2 * i),
  );
  return Buffer.concat([
    count(divisions.length),
    ...divisions.map(({ division, row }) => entry(row, division.name)),
    count(names.length),
    ...names,
    ofPlaces,
  ]);
}

function comparePlaces(a, b) {
  const ka = a.name.toUpperCase();
  const kb = b.name.toUpperCase();
  if (ka !== kb) return ka < kb ? -1 : 1;
  if (a.name !== b.name) return a.name < b.name ? -1 : 1;
  return a.latitude - b.latitude || a.longitude - b.longitude;
}

// codes: region codes by row; placesByRow: array of place lists ({ name, latitude, longitude,
// standardMinutes, daylightMinutes, zone, population, otherNames, division }; degrees north and east,
// minutes east, IANA zone name, inhabitants, names in UTF-8, the division { name, shortForm } or none); regionNames: the other names of regions ({ row, key },
// key a search key); zoneMap: the zones' boundaries ({ tree, zones }, see zone_map.js); description: up to
// 61 ASCII characters stored in the header's free bytes.
function buildAtlas(codes, placesByRow, regionNames, zoneMap, description) {
  const zoneNames = [...new Set(placesByRow.flat().map((place) => place.zone))].sort();
  const zoneNumbers = new Map(zoneNames.map((zone, number) => [zone, number]));
  const header = Buffer.alloc(OFFSET_TABLE_POSITION + 4 * codes.length);
  header.write(MAGIC, 0, 'latin1');
  header.writeUInt32BE(VERSION, MAGIC.length);
  header.write(description.slice(0, DESCRIPTION_CAPACITY), DESCRIPTION_POSITION, 'latin1');

  const nodes = [];
  const placesInFileOrder = [];
  const rowOfPlace = new Map();
  let position = header.length;
  const nodePositions = codes.map((code, row) => {
    const places = [...placesByRow[row]].sort(comparePlaces);
    if (places.length === 0) return undefined;
    const node = regionNode(code, places, position, zoneNumbers);
    nodes.push(node);
    for (const place of places) rowOfPlace.set(place, row);
    placesInFileOrder.push(...places);
    position += node.length;
    return position - node.length;
  });
  // The chain ends with an empty node; regions without places point at it.
  const endOfChain = position;
  const closingNode = Buffer.concat([sizeWord(END_OF_LIST | END_OF_BLOCK, 0), Buffer.from([0])]);
  nodes.push(closingNode);
  nodePositions.forEach((p, row) => header.writeUInt32BE(p ?? endOfChain, OFFSET_TABLE_POSITION + 4 * row));
  const zones = zoneTable(zoneNames);
  const regions = regionNameTable(regionNames);
  const zonesAt = endOfChain + closingNode.length;
  header.writeUInt32BE(zonesAt, ZONE_TABLE_POINTER_POSITION);
  header.writeUInt32BE(zonesAt + zones.length, REGION_NAMES_POINTER_POSITION);
  header.writeUInt32BE(zonesAt + zones.length + regions.length, INDEX_POINTER_POSITION);
  const index = nameIndex(placesInFileOrder, rowOfPlace);
  const divisions = divisionTable(placesInFileOrder, rowOfPlace);
  const divisionsAt = zonesAt + zones.length + regions.length + index.length;
  header.writeUInt32BE(divisionsAt, DIVISIONS_POINTER_POSITION);
  header.writeUInt32BE(divisionsAt + divisions.length, ZONE_MAP_POINTER_POSITION);
  return Buffer.concat([header, ...nodes, zones, regions, index, divisions, zoneMapTable(zoneMap)]);
}

module.exports = { buildAtlas };
