'use strict';
// Place names folded to printable ASCII, so that the reader's upper-casing (ASCII only) matches them
// and they fit its name field; and the other names a place is found by.

const NAME_CAPACITY = 47; // the reader keeps 47 characters

// Letters that do not decompose into an ASCII letter and a combining mark.
const LETTERS = {
  'ß': 'ss', 'Æ': 'AE', 'æ': 'ae', 'Ø': 'O', 'ø': 'o', 'Œ': 'OE', 'œ': 'oe', 'Ł': 'L', 'ł': 'l',
  'Đ': 'D', 'đ': 'd', 'Ð': 'D', 'ð': 'd', 'Þ': 'Th', 'þ': 'th', 'ı': 'i', 'Ħ': 'H', 'ħ': 'h',
  'Ə': 'A', 'ə': 'a', '’': "'", '‘': "'", 'ʻ': "'", 'ʼ': "'", '`': "'", '–': '-', '—': '-',
};

// Latin letters lose their accents; characters of other scripts are dropped, and a name left without
// letters yields ''.
function foldName(name) {
  const folded = [...name.normalize('NFD').replace(/\p{M}/gu, '')]
    .map((ch) => LETTERS[ch] ?? ch)
    .join('')
    .replace(/[^\x20-\x7e]/g, '')
    .replace(/\s+/g, ' ')
    .replace(/[\s,;(-]+$/, '')
    .trim();
  if (!/[A-Za-z]/.test(folded)) return '';
  return folded.slice(0, NAME_CAPACITY).trimEnd();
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

module.exports = { foldName, otherNames };
