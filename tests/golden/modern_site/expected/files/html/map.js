(function () {
  var box = document.getElementById("map");
  if (!box || typeof L === "undefined" || typeof KFO_PLACES === "undefined" || KFO_PLACES.length === 0) return;
  box.hidden = false;
  var map = L.map(box);
  L.tileLayer("https://tile.openstreetmap.org/{z}/{x}/{y}.png", {
    maxZoom: 19,
    attribution: "&copy; <a href=\"https://www.openstreetmap.org/copyright\">OpenStreetMap</a> contributors"
  }).addTo(map);
  var points = [];
  KFO_PLACES.forEach(function (p) {
    var at = [Number(p[0]), Number(p[1])];
    points.push(at);
    L.marker(at).addTo(map).bindPopup("<a href=\"" + p[3] + "\">" + p[2] + "</a> (" + p[4] + ")");
  });
  if (points.length === 1) map.setView(points[0], 11);
  else map.fitBounds(points, { padding: [24, 24], maxZoom: 12 });
})();
