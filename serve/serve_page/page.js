// The page's few behaviours: place suggestions as the user types, the chart cast through the service's
// own endpoints (the same answers as the command line's), its errors told beside their fields, and the
// chart kept in the page's address, so that it can be shared and the browser's back and forward return to it.
"use strict";

const $ = (id) => document.getElementById(id);

// The form's fields that a chart is cast from, as its address names them.
const fields = () => Array.from($("birth").elements).filter((element) => element.name);

// A failed request: the service's error object ({field, message, suggestions}).
class ServiceError extends Error {
  constructor(error) {
    super(error.message);
    this.field = error.field;
    this.suggestions = error.suggestions || [];
  }
}

// The answer of an endpoint, and the notices it came with (a Kalomithra-Notice header a line); its
// error object thrown for a failure.
async function ask(path, query, as = "json") {
  const response = await fetch(path + "?" + query.toString());
  if (!response.ok) {
    let error = { field: null, message: response.status + " " + response.statusText };
    try { error = (await response.json()).error; } catch (ignored) {}
    throw new ServiceError(error);
  }
  const notices = response.headers.get("Kalomithra-Notice");
  return { body: as === "json" ? await response.json() : await response.text(),
           notices: notices ? notices.split(/, (?=kalomithra)/).map(decodedNotice) : [] };
}

// A header holds ASCII alone: a notice comes percent-encoded ("San Jos%C3%A9").
function decodedNotice(text) {
  try { return decodeURIComponent(text); } catch (ignored) { return text; }
}

// The command line's line in words: 'kalomithra: --date: "1990-13-15" is not a date; ...' as
// '"1990-13-15" is not a date; ...', and the option it names.
function inWords(line) {
  const named = /^kalomithra: (?:warning: )?(?:--([\w-]+): )?/.exec(line);
  const text = line.slice(named[0].length);
  return { field: named[1], text: text.charAt(0).toUpperCase() + text.slice(1) };
}

// Where a field's error is told: beside the field itself, its coordinates' beside the place, else under
// the form.
function errorPlace(field) {
  const shown = field === "lon" || field === "lat" ? "place" : field;
  return (shown && $(shown + "-error")) || $("message");
}

function clearErrors() {
  for (const element of document.querySelectorAll(".error")) {
    element.replaceChildren();
    element.hidden = true;
  }
  for (const field of fields()) field.removeAttribute("aria-invalid");
}

function sayError(error) {
  const where = errorPlace(error.field);
  where.textContent = inWords(error.message).text;
  where.hidden = false;
  const input = where === $("message") ? null : $(where.id.replace(/-error$/, ""));
  if (input) input.setAttribute("aria-invalid", "true");
  if (error.suggestions && error.suggestions.length) {
    where.appendChild(document.createTextNode(" Did you mean:"));
    where.appendChild(choiceList(error.suggestions, (place) => { $("place").value = place; send(); }));
  }
}

// Notices beside the field they name (the place a name shares with others, the zone found).
function sayNotices(notices) {
  $("place-note").hidden = true;
  for (const notice of notices) {
    const { field, text } = inWords(notice);
    const note = (field && $(field + "-note")) || $("place-note");
    note.textContent = text;
    note.hidden = false;
  }
}

// A list of buttons, one a choice.
function choiceList(choices, choose, list = document.createElement("ul")) {
  list.replaceChildren();
  for (const choice of choices) {
    const button = list.appendChild(document.createElement("li")).appendChild(document.createElement("button"));
    button.type = "button";
    button.setAttribute("role", "option");
    button.textContent = choice.text || choice;
    button.addEventListener("click", () => choose(choice));
  }
  if (!list.id) list.className = "choices";
  return list;
}

function zoneText(hours) {
  const sign = hours < 0 ? "-" : "+";
  const minutes = Math.round(Math.abs(hours) * 60);
  return sign + Math.floor(minutes / 60) + ":" + String(minutes % 60).padStart(2, "0");
}

// A table of `rows` (arrays of texts) under `columns`.
function fillTable(table, columns, rows) {
  table.replaceChildren();
  const head = table.createTHead().insertRow();
  for (const column of columns) head.appendChild(document.createElement("th")).textContent = column;
  const body = table.createTBody();
  for (const row of rows) {
    const line = body.insertRow();
    for (const cell of row) line.insertCell().textContent = cell;
  }
}

// 291.367... as 21° 22' in its sign.
function degreesInSign(longitude) {
  const inSign = longitude % 30;
  const minutes = Math.floor(inSign * 60 + 1e-9);
  return Math.floor(minutes / 60) + "° " + String(minutes % 60).padStart(2, "0") + "'";
}

function momentText(moment) {
  return moment.date + " " + moment.time;
}

// Place suggestions from /v1/places, a moment after the user stops typing; a name the atlas lacks gets
// the places spelled nearest to it.
let typing = null;
let asked = 0;
function hideSuggestions() {
  clearTimeout(typing);
  ++asked; // an answer still on its way is not shown
  $("suggestions").hidden = true;
  $("place").setAttribute("aria-expanded", "false");
}
async function suggest() {
  const text = $("place").value.trim();
  const mine = ++asked;
  if (text.length < 2) return hideSuggestions();
  let choices = [];
  try {
    choices = (await ask("/v1/places", new URLSearchParams({ name: text, limit: "10" }))).body.places.map((place) => {
      const written = place.region ? place.name + ", " + place.region : place.name;
      return { text: written + " (" + place.zone_name + ")", place: written,
               zone: "Zone: " + place.zone_name + ", standard time " + zoneText(place.zone) };
    });
  } catch (error) {
    choices = (error.suggestions || []).map((place) => ({ text: "Did you mean " + place + "?", place, zone: "" }));
  }
  if (mine !== asked) return;
  choiceList(choices, (choice) => {
    $("place").value = choice.place;
    $("zone-found").textContent = choice.zone;
    hideSuggestions();
    $("place").focus();
  }, $("suggestions"));
  $("suggestions").hidden = choices.length === 0;
  $("place").setAttribute("aria-expanded", String(choices.length > 0));
}
$("place").addEventListener("input", () => {
  clearTimeout(typing);
  typing = setTimeout(suggest, 200);
});
$("birth").addEventListener("keydown", (event) => { if (event.key === "Escape") hideSuggestions(); });
// A tap or a click anywhere but the place and its list closes the list: once it is done, so that what
// the list pushed down (the button) is not moved from under the finger that presses it.
document.addEventListener("click", (event) => { if (!event.target.closest(".place")) hideSuggestions(); });

// The form as its address's query: the fields given.
function formQuery() {
  const query = new URLSearchParams();
  for (const field of fields()) if (field.value.trim()) query.set(field.name, field.value.trim());
  return query;
}

// The form filled from an address's query; a value a list lacks (a varga not yet loaded) added to it.
function fillForm(query) {
  for (const field of fields()) {
    const value = query.get(field.name) || "";
    if (field.tagName === "SELECT") {
      if (!value) { field.selectedIndex = 0; continue; }
      if (!Array.from(field.options).some((option) => option.value === value))
        field.appendChild(new Option(value, value));
    }
    field.value = value;
  }
}

// A query of the form's birth, with `more` options.
function birthQuery(more) {
  const query = new URLSearchParams({ date: $("date").value.trim(), time: $("time").value.trim(),
                                      place: $("place").value.trim() });
  const zone = $("zone").value.trim();
  if (zone) query.set("zone", zone);
  for (const [key, value] of Object.entries(more)) query.set(key, value);
  return query;
}

function clearResult() {
  $("result").hidden = true;
  for (const id of ["title", "picture", "bodies", "dasa", "panchanga"]) $(id).replaceChildren();
}

function setBusy(busy) {
  $("cast").disabled = busy;
  $("cast").textContent = busy ? "Casting…" : "Cast the chart";
  $("birth").setAttribute("aria-busy", String(busy));
}

// The chart of the form; `remember` keeps it in the browser's history as the page's address.
async function cast(remember) {
  hideSuggestions();
  clearErrors();
  setBusy(true);
  try {
    const today = new Date().toISOString().slice(0, 10);
    const [chart, svg, dasa] = await Promise.all([
      ask("/v1/chart", birthQuery({ sections: "bodies,panchanga" })),
      ask("/v1/picture", birthQuery({ chart: $("chart").value, varga: $("varga").value, format: "svg" }), "text"),
      ask("/v1/dasa", birthQuery({ at: today, levels: "3" })),
    ]);
    sayNotices(chart.notices);
    const birth = chart.body.birth;
    $("title").textContent = ($("name").value.trim() || "Chart") + ": " + birth.date + " " + birth.time + ", " +
                             birth.place;
    $("zone-found").textContent = "Zone in force: " + zoneText(birth.zone) +
                                  (birth.zone_name ? " " + birth.zone_name : "") +
                                  (birth.zone_abbreviation ? ", " + birth.zone_abbreviation : "");
    $("picture").innerHTML = svg.body;
    // Five columns, the pada with its nakshatra and R(etrograde) with the body, so that a row fits a phone.
    fillTable($("bodies"), ["Body", "Sign", "Degrees", "Nakshatra, pada", "Navamsa"],
              chart.body.bodies.map((b) => [b.name + (b.retrograde ? " R" : ""), b.sign.name,
                                            degreesInSign(b.longitude), b.nakshatra.name + " " + b.pada,
                                            b.navamsa.name]));
    fillTable($("dasa"), ["Level", "Period", "From", "To"],
              dasa.body.dasa.periods.map((p) => [String(p.level), p.name, momentText(p.start), momentText(p.end)]));
    const limbs = chart.body.panchanga;
    const left = (limb) => Math.round(limb.fraction_left * 100) + "% left";
    fillTable($("panchanga"), ["Limb", "Value", ""], [
      ["Weekday", limbs.weekday.name, ""],
      ["Tithi", limbs.tithi.name, left(limbs.tithi)],
      ["Nakshatra", limbs.nakshatra.name, left(limbs.nakshatra)],
      ["Yoga", limbs.yoga.name, left(limbs.yoga)],
      ["Karana", limbs.karana.name, left(limbs.karana)],
      ["Hora lord", limbs.hora_lord.name, ""],
    ]);
    $("result").hidden = false;
    const address = "?" + formQuery().toString();
    if (remember && address !== location.search) history.pushState(null, "", address);
  } catch (error) {
    clearResult();
    $("place-note").hidden = true;
    $("zone-found").textContent = "";
    sayError(error);
  } finally {
    setBusy(false);
  }
}

function send(event) {
  if (event) event.preventDefault();
  cast(true);
}
$("birth").addEventListener("submit", send);

// The chart the address names, as the page was opened or the browser went back or forward to it.
function castFromAddress() {
  const query = new URLSearchParams(location.search);
  fillForm(query);
  clearErrors();
  if (query.get("date") || query.get("place")) cast(false);
  else clearResult();
}
window.addEventListener("popstate", castFromAddress);
if (location.search) castFromAddress();

// The vargas as the service names them, from a chart of the present moment.
ask("/v1/chart", new URLSearchParams({ now: "true", lon: "0", lat: "0", zone: "+0:00", sections: "vargas",
                                       vargas: "all" }))
  .then((chart) => {
    const select = $("varga");
    const chosen = select.value;
    select.replaceChildren();
    for (const column of chart.body.vargas.columns)
      select.appendChild(new Option(column.label + " " + column.name, column.label.split(" (")[0]));
    select.value = chosen;
    if (select.selectedIndex < 0) select.selectedIndex = 0;
  })
  .catch(() => {});
