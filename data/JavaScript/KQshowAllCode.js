// Viewer of the data sharing page "KQshowAll.htm". The data file "KQshowAll.js" holds the arrays
// written by Tellavine (names, Ncommon, places, Pcommon, Idates, Iplaces, sex, occupation,
// birthFAM, husb, wife, Fdates, Fplaces and a few texts); this code, copied behind them without
// its comments, decodes them and shows the nearby family of any person: grandparents, parents,
// the person, partners and children, the person's facts and a search field. It needs no other
// code and writes every name, place and occupation into the page escaped.
//
// Layout: seven columns as in the program's browser. Columns are 100 pixels apart, rows 45; the
// view starts below the labels the page shows above it.

var kq = {
  top: 20,
  left: 90,
  columnPitch: 100,
  rowPitch: 45,
  names: [],
  given: [],
  surnames: [],
  placeTexts: [],
  partnerFamilies: [],
  childrenOf: [],
  focus: -1
};

// The page may be opened in any current browser: the view starts below the labels written
// before the script (they are placed absolutely), whatever their fonts make of their size.
function BrowserSpecifics() {
  var bottom = 0;
  var divs = document.getElementsByTagName('div');
  for (var i = 0; i < divs.length; i++) {
    var r = divs[i].getBoundingClientRect();
    var b = r.bottom + (window.pageYOffset || 0);
    if (b > bottom) bottom = b;
  }
  kq.top = Math.round(bottom) + 20;
  window.addEventListener('load', kqPlaceSearch);
}

// Decodes the names and places once: the letters of each name are turned back by the person's
// position and the common words put back in; shortened places take the start of the place
// before them.
function DefineCharTable() {
  var i, f;
  for (i = 0; i < names.length; i++) {
    var name = kqExpand(kqUnrotate(String(names[i] || ''), i), Ncommon);
    kq.names[i] = name;
    var parts = name.split('/');
    kq.given[i] = kqTrim(parts[0]);
    kq.surnames[i] = parts.length > 1 ? kqTrim(parts[1] + (parts.length > 2 && kqTrim(parts[2]) ? ' ' + kqTrim(parts[2]) : '')) : '';
    kq.partnerFamilies[i] = [];
  }
  var before = '';
  for (i = 0; i < places.length; i++) {
    var entry = String(places[i] || '');
    var place;
    if (entry.charAt(0) == '#') {
      var k = entry.charCodeAt(1) - 48;
      place = before.substring(0, k) + kqExpand(entry.substring(2), Pcommon);
    } else {
      place = kqExpand(entry, Pcommon);
    }
    kq.placeTexts[i] = place;
    before = place;
  }
  for (f = 0; f < husb.length; f++) kq.childrenOf[f] = [];
  for (i = 0; i < birthFAM.length; i++)
    if (birthFAM[i] >= 0 && kq.childrenOf[birthFAM[i]]) kq.childrenOf[birthFAM[i]].push(i);
  for (f = 0; f < husb.length; f++) {
    if (husb[f] >= 0 && kq.partnerFamilies[husb[f]]) kq.partnerFamilies[husb[f]].push(f);
    if (wife[f] >= 0 && kq.partnerFamilies[wife[f]]) kq.partnerFamilies[wife[f]].push(f);
  }
}

function kqTrim(s) {
  return String(s).replace(/^\s+|\s+$/g, '');
}

// Text for the page: the characters that mean something in HTML written as entities.
function kqEsc(s) {
  return String(s).split('&').join('&amp;').split('<').join('&lt;').split('>').join('&gt;')
    .split('"').join('&quot;').split("'").join('&#39;');
}

function kqUnrotate(s, position) {
  var shift = position % 26 + 1;
  var out = '';
  for (var i = 0; i < s.length; i++) {
    var c = s.charCodeAt(i);
    if (c >= 65 && c <= 90) c = 65 + (c - 65 + 26 - shift) % 26;
    else if (c >= 97 && c <= 122) c = 97 + (c - 97 + 26 - shift) % 26;
    out += String.fromCharCode(c);
  }
  return out;
}

// "^" and a code character stand for the word at position code - 35 of the dictionary.
function kqExpand(s, words) {
  if (s.indexOf('^') < 0) return s;
  var out = '';
  for (var i = 0; i < s.length; i++) {
    if (s.charAt(i) == '^' && i + 1 < s.length) {
      out += words[s.charCodeAt(i + 1) - 35] || '';
      i++;
    } else {
      out += s.charAt(i);
    }
  }
  return out;
}

// One date code: month + 97, day + 60, century + 97 and two digits.
function kqDate(code) {
  if (code.length < 5) return '';
  var month = code.charCodeAt(0) - 97;
  var day = code.charCodeAt(1) - 60;
  var year = (code.charCodeAt(2) - 97) * 100 + parseInt(code.substring(3, 5), 10);
  if (day > 0 && month > 0) return day + '.' + month + '.' + year;
  if (month > 0) return month + '.' + year;
  return String(year);
}

// A date code with its qualifier: "<" before, ">" after, "?" about, "a-b" between.
function kqDateText(code) {
  if (!code) return '';
  var prefix = '';
  var first = code.charAt(0);
  if (first == '<' || first == '>' || first == '?') {
    prefix = first == '?' ? '~ ' : first + ' ';
    code = code.substring(1);
  }
  var dash = code.indexOf('-');
  if (dash > 0) return prefix + kqDate(code.substring(0, dash)) + ' - ' + kqDate(code.substring(dash + 1));
  return prefix + kqDate(code);
}

// The year of the first date of a person's birth code, to tell namesakes apart in the list.
function kqBirthYear(i) {
  var code = Idates[i] ? String(Idates[i]).split(';')[0] : '';
  var first = code.charAt(0);
  if (first == '<' || first == '>' || first == '?') code = code.substring(1);
  if (code.length < 5) return '';
  return String((code.charCodeAt(2) - 97) * 100 + parseInt(code.substring(3, 5), 10));
}

function kqName(i) {
  if (i < 0 || i >= kq.names.length) return '';
  return kqTrim(kq.given[i] + ' ' + kq.surnames[i]);
}

function kqSexClass(i, expected) {
  var s = i >= 0 ? sex.charAt(i) : expected;
  return s == 'M' ? 'm' : s == 'F' ? 'f' : 'p';
}

function kqX(column) {
  return kq.left + column * kq.columnPitch;
}

function kqY(row) {
  return kq.top + row * kq.rowPitch;
}

// A person's box at a column and row; a box "?" when the person is not in the data.
function kqBox(i, column, row, expected) {
  var style = 'top:' + kqY(row) + 'px;left:' + kqX(column) + 'px';
  if (i < 0)
    return '<div class="' + kqSexClass(-1, expected) + '" style="' + style + '">?</div>';
  var cls = kqSexClass(i, expected);
  return '<div class="' + cls + '" style="' + style + ';cursor:pointer" title="' + kqEsc(kqName(i)) +
    '" onclick="kqShow(' + i + ')">' + kqEsc(kq.given[i]) + '<br><b>' + kqEsc(kq.surnames[i]) + '</b></div>';
}

// A line between two box centres given in columns and rows (one of them the same).
function kqLine(c0, r0, c1, r1, dotted) {
  var x0 = kqX(Math.min(c0, c1)) + 75, x1 = kqX(Math.max(c0, c1)) + 75;
  var y0 = kqY(Math.min(r0, r1)) + 14, y1 = kqY(Math.max(r0, r1)) + 14;
  var border = (dotted ? '1px dotted' : '1px solid') + ' black';
  var side = x0 == x1 ? 'border-left:' : 'border-top:';
  return '<div style="top:' + y0 + 'px;left:' + x0 + 'px;width:' + Math.max(x1 - x0, 1) + 'px;height:' +
    Math.max(y1 - y0, 1) + 'px;' + side + border + ';z-index:-1"></div>';
}

function kqBracket(a, b, r, s) {
  return kqLine(a, r, a, s) + kqLine(a, s, b, s) + kqLine(b, s, b, r);
}

function kqFather(i) {
  var f = i >= 0 ? birthFAM[i] : -1;
  return f >= 0 ? husb[f] : -1;
}

function kqMother(i) {
  var f = i >= 0 ? birthFAM[i] : -1;
  return f >= 0 ? wife[f] : -1;
}

// One event of a person: its date and its place, joined by ", ".
function kqEvent(i, which) {
  var dates = Idates[i] ? String(Idates[i]).split(';') : [];
  var at = Iplaces[i] ? String(Iplaces[i]).split(';') : [];
  var parts = [];
  var date = kqDateText(dates[which] || '');
  if (date) parts.push(date);
  var p = parseInt(at[which] || '0', 10) || 0;
  if (p > 0 && kq.placeTexts[p]) parts.push(kq.placeTexts[p]);
  return parts.join(', ');
}

function kqFamilyEvent(f) {
  var parts = [];
  var date = kqDateText(Fdates[f] || '');
  if (date) parts.push(date);
  var p = Fplaces[f] || 0;
  if (p > 0 && kq.placeTexts[p]) parts.push(kq.placeTexts[p]);
  return parts.join(', ');
}

// The facts of a person: name, occupation, the four events and the relations.
function kqFacts(i) {
  var lines = ['<b style="font-size:13px">' + kqEsc(kqName(i)) + '</b>'];
  if (occupation[i]) lines.push(kqEsc(occupation[i]));
  var signs = ['*', '~', '+', '#'];
  for (var e = 0; e < 4; e++) {
    var text = kqEvent(i, e);
    if (text) lines.push(signs[e] + ' : ' + kqEsc(text));
  }
  var families = kq.partnerFamilies[i] || [];
  for (var n = 0; n < families.length; n++) {
    var f = families[n];
    var partner = husb[f] == i ? wife[f] : husb[f];
    var line = 'x ' + (families.length > 1 ? '(' + (n + 1) + ') ' : '') + ': ' + kqEsc(kqFamilyEvent(f));
    if (partner >= 0)
      line += ': <span style="cursor:pointer;color:blue" onclick="kqShow(' + partner + ')">' + kqEsc(kqName(partner)) + '</span>';
    lines.push(line);
  }
  return lines.join('<br>');
}

function kqViewHTML(i) {
  if (i < 0 || i >= kq.names.length) return '';
  var father = kqFather(i), mother = kqMother(i);
  var html = kqBracket(1, 5, 1, 2) + kqBracket(0, 2, 0, 1) + kqBracket(4, 6, 0, 1);
  html += kqBox(kqFather(father), 0, 0, 'M') + kqBox(kqMother(father), 2, 0, 'F');
  html += kqBox(kqFather(mother), 4, 0, 'M') + kqBox(kqMother(mother), 6, 0, 'F');
  html += kqBox(father, 1, 1, 'M') + kqBox(mother, 5, 1, 'F');
  html += kqBox(i, 3, 2, sex.charAt(i));
  var row = 3;
  var families = kq.partnerFamilies[i] || [];
  for (var n = 0; n < families.length; n++) {
    var f = families[n];
    var partner = husb[f] == i ? wife[f] : husb[f];
    html += kqLine(3, 2, 3, row, true) + kqLine(3, row, 6, row, true) + kqBox(partner, 6, row, 'U');
    row++;
    var children = kq.childrenOf[f] || [];
    for (var c = 0; c < children.length; c++) {
      html += kqLine(4, row - 1, 4, row, true) + kqBox(children[c], 4, row, 'U');
      row++;
    }
  }
  kq.rows = row;
  html += '<div id="kqFacts" style="top:' + kqY(3) + 'px;left:' + kqX(0) + 'px;width:' + (2 * kq.columnPitch + 142) +
    'px;height:auto;text-align:left;font-size:12px;line-height:17px;padding:4px;background-color:#F5F5F5;' +
    'overflow:visible">' + kqFacts(i) + '</div>';
  return html;
}

// The view of person n: written once into the page, later replaced by kqShow.
function ShowNearbyFamily(n) {
  kq.focus = n;
  return '<span id="kqView">' + kqViewHTML(n) + '</span>';
}

// The search field, its button and the result list, below the facts.
function ShowSearchField(n) {
  return '<div id="kqSearch" style="top:' + kqY(8) + 'px;left:' + kqX(0) + 'px;width:' + (2 * kq.columnPitch + 150) +
    'px;height:auto;text-align:left;overflow:visible">' +
    '<input id="kqQuery" type="text" style="width:' + (2 * kq.columnPitch + 60) + 'px" placeholder="' + kqEsc(searchExample) +
    '" onkeydown="if (event.keyCode == 13) kqSearch()"> ' +
    '<button id="kqFind" type="button" onclick="kqSearch()">' + kqEsc(searchTxt) + '</button>' +
    '<span id="kqFound" style="display:block;margin-top:6px;font-size:12px;max-height:300px;overflow:auto"></span></div>';
}

function kqPlaceSearch() {
  var facts = document.getElementById('kqFacts');
  var search = document.getElementById('kqSearch');
  if (!facts || !search) return;
  search.style.top = (facts.offsetTop + facts.offsetHeight + 12) + 'px';
}

// Makes person i the one shown.
function kqShow(i) {
  var view = document.getElementById('kqView');
  if (!view) return false;
  kq.focus = i;
  view.innerHTML = kqViewHTML(i);
  kqPlaceSearch();
  return false;
}

// Every person whose name holds all the words typed, in any order and letter case.
function kqSearch() {
  var query = document.getElementById('kqQuery');
  var found = document.getElementById('kqFound');
  if (!query || !found) return false;
  var words = kqTrim(query.value.toLowerCase()).split(/\s+/);
  var hits = [];
  for (var i = 0; i < kq.names.length && hits.length < 200; i++) {
    var name = kqName(i).toLowerCase();
    var all = words.length > 0 && words[0] != '';
    for (var w = 0; all && w < words.length; w++)
      if (name.indexOf(words[w]) < 0) all = false;
    if (all) hits.push(i);
  }
  hits.sort(function (a, b) {
    var x = (kq.surnames[a] + ' ' + kq.given[a]).toLowerCase(), y = (kq.surnames[b] + ' ' + kq.given[b]).toLowerCase();
    return x < y ? -1 : x > y ? 1 : a - b;
  });
  var html = '';
  for (var h = 0; h < hits.length; h++) {
    var j = hits[h];
    var birth = kqBirthYear(j);
    html += '<span class="kqhit" style="display:block;cursor:pointer;color:blue" onclick="kqShow(' + j + ')">' +
      kqEsc([kq.surnames[j], kq.given[j]].filter(function (part) { return part; }).join(', ')) +
      (birth ? ' (* ' + kqEsc(birth) + ')' : '') + '</span>';
  }
  found.innerHTML = html || kqEsc(searchExample);
  return false;
}
