'use strict';
// The program's region table (read from its C++ source, the one place it is kept) and the region of
// each place of the GeoNames city list.
const fs = require('fs');
const path = require('path');
const countries = require('i18n-iso-countries');

countries.registerLocale(require('i18n-iso-countries/langs/en.json'));
const { ISO_TO_REGION } = require('./iso_regions');
const { searchKey } = require('./names');

const REGION_TABLE_SOURCE = path.join(__dirname, '..', '..', 'core', 'region_table_data.cpp');
const REGION_COUNT = 308;

// Region codes in row order.
function readRegionCodes(source = REGION_TABLE_SOURCE) {
  const text = fs.readFileSync(source, 'latin1');
  const codes = [...text.matchAll(/^\s*\{"([A-Z]{2}|US[A-Z]{2})", "/gm)].map((m) => m[1]);
  if (codes.length !== REGION_COUNT) {
    throw new Error(`${source}: found ${codes.length} region rows, expected ${REGION_COUNT}`);
  }
  return codes;
}

// The Gaza Strip lies west of 34.6 deg E, the West Bank east of 34.8 deg E.
const GAZA_WEST_BANK_LONGITUDE = 34.7;

// Region code of a place of the city list (see cities.js), or undefined when the table has none for it.
function regionCodeOf(place) {
  const { longitude } = place;
  switch (place.country) {
    case 'US':
      return `US${place.admin1}`;
    case 'PS':
      return longitude < GAZA_WEST_BANK_LONGITUDE ? 'GZ' : 'WE';
    case 'SJ': // Jan Mayen lies west of Greenwich, Svalbard east
      return longitude < 0 ? 'JN' : 'SV';
    default:
      return ISO_TO_REGION[place.country];
  }
}

// The nations of the United Kingdom, as people write a British place ("London, England").
const UK_NATIONS = ['England', 'Scotland', 'Wales', 'Northern Ireland'];

// The other names of the table's regions, as the search takes a country after a comma: each country's
// English names and aliases and its ISO codes ("Russian Federation", "Russia", "RU", "RUS"; "USA" and
// "United States" for every US state), each as a search key with its region row, none twice for a row.
function regionOtherNames(codes) {
  const rowOfCode = new Map(codes.map((code, row) => [code, row]));
  const stateRows = codes.flatMap((code, row) => (code.startsWith('US') && code.length === 4 ? [row] : []));
  const english = countries.getNames('en', { select: 'all' });
  const names = [];
  const seen = new Set();
  const add = (row, name) => {
    const key = searchKey(name);
    if (key === '' || seen.has(`${row}|${key}`)) return;
    seen.add(`${row}|${key}`);
    names.push({ row, key });
  };
  for (const [iso, aliases] of Object.entries(english).sort(([a], [b]) => (a < b ? -1 : 1))) {
    const region = ISO_TO_REGION[iso];
    const rows = iso === 'US' ? stateRows : region !== undefined ? [rowOfCode.get(region)] : [];
    for (const row of rows) {
      for (const name of [...aliases, iso, countries.alpha2ToAlpha3(iso)]) add(row, name);
    }
  }
  for (const nation of UK_NATIONS) add(rowOfCode.get(ISO_TO_REGION.GB), nation);
  return names;
}

module.exports = { readRegionCodes, regionCodeOf, regionOtherNames };
