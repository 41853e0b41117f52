'use strict';
// Place names folded to printable ASCII, so that the reader's upper-casing (ASCII only) matches them
// and they fit its name field; the other names a place is found by; and the keys it is found by.
const fs = require('fs');
const path = require('path');

const NAME_CAPACITY = 47; // the reader keeps 47 characters

// Letters that do not decompose into an ASCII letter and a combining mark, with the ASCII they are
// written as: the program folds typed names with the same table, kept in its C++ source.
const FOLDING_SOURCE = path.join(__dirname, '..', '..', 'core', 'place_folding.cpp');

function readFoldedLetters(source = FOLDING_SOURCE) {
  const text = fs.readFileSync(source, 'utf8');
  const entries = [...text.matchAll(/\{U'(.)', "([^"]*)"\}/gu)].map((m) => [m[1], m[2]]);
  if (entries.length === 0) throw new Error(`${source}: found no folded letters`);
  return Object.fromEntries(entries);
}

const LETTERS = readFoldedLetters();

// Latin letters without their accents, characters of other scripts and controls dropped.
function asciiLetters(name) {
  return [...name.normalize('NFD').replace(/\p{M}/gu, '')]
    .map((ch) => LETTERS[ch] ?? ch)
    .join('')
    .replace(/[^\x20-\x7e]/g, '');
}

// Latin letters lose their accents; characters of other scripts are dropped, and a name left without
// letters yields ''.
function foldName(name) {
  const folded = asciiLetters(name)
    .replace(/\s+/g, ' ')
    .replace(/[\s,;(-]+$/, '')
    .trim();
  if (!/[A-Za-z]/.test(folded)) return '';
  return folded.slice(0, NAME_CAPACITY).trimEnd();
}

// Words people abbreviate in place names, written out in a search key.
const ABBREVIATIONS = { ST: 'SAINT', STE: 'SAINTE', MT: 'MOUNT' };

// The key the atlas's index finds a name by, as the program folds a typed text (core/place_folding.h):
// upper case, apostrophes dropped, words split at every other mark, abbreviations written out.
function searchKey(name) {
  return asciiLetters(name)
    .toUpperCase()
    .replace(/'/g, '')
    .split(/[^A-Z0-9]+/)
    .filter((word) => word !== '')
    .map((word) => ABBREVIATIONS[word] ?? word)
    .join(' ');
}

// GeoNames lists a place's names in every language and script, with airport and postal codes and
// lower-case transliterations among them. Kept: names in Latin letters that begin with a capital,
// other than a code of two to four capitals ("BOM", "NYC").
function isKeptOtherName(name) {
  return (
    /^\p{Lu}/u.test(name) &&
    ![...name].some((ch) => /\p{L}/u.test(ch) && !/\p{Script=Latin}/u.test(ch)) &&
    !/^[A-Z]{2,4}$/.test(name)
  );
}

// The names a place is found by besides its folded name: its other names folded, and each name as
// written where its letters are not all ASCII ("München" beside "Munchen"), none twice in any case and
// none longer than the reader's name field.
function otherNames(city, foldedName) {
  const seen = new Set([foldedName.toUpperCase()]);
  const names = [];
  for (const written of [city.name, city.asciiName, ...city.otherNames].filter(isKeptOtherName)) {
    for (const name of [foldName(written), written.normalize('NFC')]) {
      const key = name.toUpperCase();
      if (!name || Buffer.byteLength(name, 'utf8') > NAME_CAPACITY || seen.has(key)) continue;
      seen.add(key);
      names.push(name);
    }
  }
  return names;
}

module.exports = { foldName, otherNames, searchKey };
