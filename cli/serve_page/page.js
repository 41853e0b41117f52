// The page's few behaviours: place suggestions as the user types, and the chart cast through the
// service's own endpoints (the same answers as the command line's).
"use strict";

const $ = (id) => document.getElementById(id);

// A query of the form's birth, with `more` options.
function birthQuery(more) {
  const query = new URLSearchParams({ date: $("date").value.trim(), time: $("time").value.trim(),
                                      place: $("place").value.trim() });
  const zone = $("zone").value.trim();
  if (zone) query.set("zone", zone);
  for (const [key, value] of Object.entries(more)) query.set(key, value);
  return query;
}

// The answer of an endpoint; its error document's message thrown for a failure.
async function ask(path, query, as = "json") {
  const response = await fetch(path + "?" + query.toString());
  if (!response.ok) {
    let message = response.status + " " + response.statusText;
    try { message = (await response.json()).error.message; } catch (ignored) {}
    throw new Error(message);
  }
  return as === "json" ? response.json() : response.text();
}

function say(text) {
  $("message").textContent = text;
  $("message").hidden = !text;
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

// Place suggestions from /v1/places, a moment after the user stops typing.
let typing = null;
let asked = 0;
function hideSuggestions() {
  $("suggestions").hidden = true;
  $("place").setAttribute("aria-expanded", "false");
}
async function suggest() {
  const text = $("place").value.trim();
  const mine = ++asked;
  if (text.length < 2) return hideSuggestions();
  let places = [];
  try {
    places = (await ask("/v1/places", new URLSearchParams({ name: text }))).places;
  } catch (ignored) {
    // No place begins so: nothing to suggest.
  }
  if (mine !== asked) return;
  const list = $("suggestions");
  list.replaceChildren();
  for (const place of places.slice(0, 10)) {
    const item = list.appendChild(document.createElement("li"));
    const choice = item.appendChild(document.createElement("button"));
    choice.type = "button";
    choice.setAttribute("role", "option");
    const written = place.region ? place.name + ", " + place.region : place.name;
    choice.textContent = written + " (" + place.zone_name + ")";
    choice.addEventListener("click", () => {
      $("place").value = written;
      $("zone-found").textContent = "Zone: " + place.zone_name + ", standard time " + zoneText(place.zone);
      hideSuggestions();
    });
  }
  list.hidden = places.length === 0;
  $("place").setAttribute("aria-expanded", String(!list.hidden));
}
$("place").addEventListener("input", () => {
  clearTimeout(typing);
  typing = setTimeout(suggest, 200);
});
$("place").addEventListener("keydown", (event) => { if (event.key === "Escape") hideSuggestions(); });

async function cast(event) {
  event.preventDefault();
  say("");
  $("cast").disabled = true;
  try {
    const today = new Date().toISOString().slice(0, 10);
    const [chart, svg, dasa] = await Promise.all([
      ask("/v1/chart", birthQuery({ sections: "bodies,panchanga" })),
      ask("/v1/picture", birthQuery({ chart: $("chart").value, varga: $("varga").value, format: "svg" }), "text"),
      ask("/v1/dasa", birthQuery({ at: today, levels: "3" })),
    ]);
    const birth = chart.birth;
    $("title").textContent = ($("name").value.trim() || "Chart") + ": " + birth.date + " " + birth.time + ", " +
                             birth.place;
    $("zone-found").textContent = "Zone in force: " + zoneText(birth.zone) +
                                  (birth.zone_name ? " " + birth.zone_name : "") +
                                  (birth.zone_abbreviation ? ", " + birth.zone_abbreviation : "");
    $("picture").innerHTML = svg;
    fillTable($("bodies"), ["Body", "Sign", "Degrees", "Nakshatra", "Pada", "Navamsa", ""],
              chart.bodies.map((b) => [b.name, b.sign.name, degreesInSign(b.longitude), b.nakshatra.name,
                                       String(b.pada), b.navamsa.name, b.retrograde ? "R" : ""]));
    fillTable($("dasa"), ["Level", "Period", "From", "To"],
              dasa.dasa.periods.map((p) => [String(p.level), p.name, momentText(p.start), momentText(p.end)]));
    const limbs = chart.panchanga;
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
  } catch (error) {
    say(error.message);
  } finally {
    $("cast").disabled = false;
  }
}
$("birth").addEventListener("submit", cast);

// The vargas as the service names them, from a chart of the present moment.
ask("/v1/chart", new URLSearchParams({ now: "true", lon: "0", lat: "0", zone: "+0:00", sections: "vargas",
                                       vargas: "all" }))
  .then((chart) => {
    const select = $("varga");
    select.replaceChildren();
    for (const column of chart.vargas.columns) {
      const option = select.appendChild(document.createElement("option"));
      option.value = column.label.split(" (")[0];
      option.textContent = column.label + " " + column.name;
    }
  })
  .catch(() => {});
