'use strict';
// The atlas generator: the same atlas, byte for byte, on every Node.js, and no place with a zone the
// pinned time-zone database lacks.
const assert = require('node:assert');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { makeAtlas, placeZone } = require('../generate');
const { zoneOffsets, UnknownZoneError } = require('../zones');
const { searchKey } = require('../names');
const { readRegionCodes, regionOtherNames } = require('../regions');

// The checksum of the atlas the pinned packages give; made again (sha256sum of a fresh atlas) only when
// the generator, its packages or the region table change.
const RECORDED_CHECKSUM = fs.readFileSync(path.join(__dirname, '..', 'tvworld.adb.sha256'), 'ascii').split(' ')[0];

test('the atlas matches its recorded checksum', () => {
  const { atlas } = makeAtlas();
  assert.strictEqual(crypto.createHash('sha256').update(atlas).digest('hex'), RECORDED_CHECKSUM);
});

test('zone offsets come from the pinned database', () => {
  // Zones newer than the time-zone data of older Node.js releases, and ones with and without daylight
  // saving in 2024 (minutes east).
  const cases = [
    ['America/Coyhaique', -240, -180],
    ['Asia/Baku', 240, 240],
    ['Asia/Kolkata', 330, 330],
    ['Europe/London', 0, 60],
    ['Australia/Sydney', 600, 660],
    ['America/Phoenix', -420, -420],
  ];
  for (const [zone, standard, daylight] of cases) {
    assert.deepStrictEqual(zoneOffsets(zone), { standard, daylight }, zone);
  }
});

test('a zone missing from the pinned database stops the atlas with place and zone named', () => {
  assert.throws(() => zoneOffsets('Atlantis/Poseidonia'), UnknownZoneError);
  const place = { name: 'Poseidonia', country: 'XX', latitude: 36.4, longitude: 25.4 };
  assert.throws(
    () => placeZone(place, 'Atlantis/Poseidonia'),
    (error) => /Poseidonia \(XX, 36\.4, 25\.4\)/.test(error.message) && /Atlantis\/Poseidonia/.test(error.message),
  );
});

test('names are keyed as the program folds a typed name', () => {
  // The table the program's own test reads: both sides must fold every name alike.
  const table = path.join(__dirname, '..', '..', '..', 'tests', 'core', 'data', 'place_names_folded.tsv');
  const rows = fs
    .readFileSync(table, 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'));
  assert.ok(rows.length > 0);
  for (const row of rows) {
    const [typed, key] = row.split('\t');
    assert.strictEqual(searchKey(typed), key, typed);
  }
});

test('countries are named in their common forms', () => {
  const codes = readRegionCodes();
  const rowsOf = (key) => regionOtherNames(codes).filter((n) => n.key === key).map((n) => codes[n.row]);
  assert.deepStrictEqual(rowsOf('RUSSIAN FEDERATION'), ['RS']);
  assert.deepStrictEqual(rowsOf('RUSSIA'), ['RS']);
  assert.deepStrictEqual(rowsOf('UK'), ['UK']);
  assert.deepStrictEqual(rowsOf('ENGLAND'), ['UK']);
  assert.deepStrictEqual(rowsOf('SOUTH KOREA'), ['KS']);
  assert.strictEqual(rowsOf('UNITED STATES').length, codes.filter((c) => /^US[A-Z]{2}$/.test(c)).length);
});
