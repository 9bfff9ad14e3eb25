"""Map operations: the document service's base-map tiles ("getbasemap") and WMS ("getmap"),
its preview print ("printmap") and draft parcel ("getrawdetailpersildraft"), and, on the plain
map port without a client certificate, the map print server ("/print/...") and a public tile
server ("/tiles/{z}/{x}/{y}.png"). Every image is a real PNG drawn here with the standard
library: tiles with a grid, the sample books' parcels rasterised for the asked bounding box,
and print pages that draw the job's GeoJSON features around its centre at its scale."""

import glob
import json
import math
import os
import struct
import zlib

import ops
from ops import op, BadRequest, Reply, dec_in, enc_out

R = 6378137.0
HALF = math.pi * R


def png(width, height, rgba):
    """PNG bytes of an RGBA canvas (bytes of width*height*4)."""
    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.w, self.h = width, height
        self.px = bytearray(bytes(colour) * (width * height))

    def blend(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            a = c[3] / 255.0
            da = self.px[i + 3] / 255.0
            oa = a + da * (1 - a)
            if oa <= 0:
                return
            for k in range(3):
                self.px[i + k] = int((c[k] * a + self.px[i + k] * da * (1 - a)) / oa)
            self.px[i + 3] = int(oa * 255)

    def fill_rings(self, rings, c):
        """Even-odd scanline fill of rings given in pixel coordinates (holes cut out)."""
        ys = [p[1] for ring in rings for p in ring]
        if not ys:
            return
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            cy = y + 0.5
            xs = []
            for ring in rings:
                for (x1, y1), (x2, y2) in zip(ring, ring[1:] + ring[:1]):
                    if (y1 <= cy < y2) or (y2 <= cy < y1):
                        xs.append(x1 + (cy - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(a + 0.5)), min(self.w, int(b + 0.5))):
                    self.blend(x, y, c)

    def line(self, p, q, c, width=1, dash=0):
        (x1, y1), (x2, y2) = p, q
        n = int(max(abs(x2 - x1), abs(y2 - y1))) + 1
        if n > 20000:
            return
        r = max(0, int(width // 2))
        for i in range(n + 1):
            if dash and (i // dash) % 2:
                continue
            t = i / n
            x, y = int(x1 + (x2 - x1) * t), int(y1 + (y2 - y1) * t)
            for dx in range(-r, r + 1):
                for dy in range(-r, r + 1):
                    self.blend(x + dx, y + dy, c)

    def png(self):
        return png(self.w, self.h, self.px)


def tile_png(z, x, y, palette):
    """A base-map tile: a land colour, a grid every 64 pixels and the tile's own border."""
    land, grid, edge = palette
    c = Canvas(256, 256, land + (255,))
    for k in range(0, 256, 64):
        c.line((k, 0), (k, 255), grid + (255,))
        c.line((0, k), (255, k), grid + (255,))
    c.line((0, 0), (255, 0), edge + (255,))
    c.line((0, 0), (0, 255), edge + (255,))
    # A "road" whose position depends on the tile, so neighbours differ.
    off = (x * 37 + y * 91 + z * 13) % 200 + 28
    c.line((0, off), (255, 255 - off), (255, 255, 255, 255), width=5)
    return c.png()


def project(lng, lat):
    lat = max(-85.0511287798066, min(85.0511287798066, lat))
    return R * math.radians(lng), R * math.log(math.tan(math.pi / 4 + math.radians(lat) / 2))


def polygons_of(geometry):
    if not geometry:
        return []
    if isinstance(geometry, str):
        geometry = json.loads(geometry)
    if geometry.get("type") == "Polygon":
        return [geometry["coordinates"]]
    if geometry.get("type") == "MultiPolygon":
        return geometry["coordinates"]
    return []


def sample_parcels():
    """(id, boundary polygons, written area) of every parcel of the sample land books and every
    unit of the sample strata-title books: both lie in the same parcel layer."""
    out = []
    data_dir = ops._data_dir or ""
    for folder, member, key in (("landbook", "rawPersil", "PERSILID"),
                                ("strata", "rawUnitRumahSusun", "UNITRUMAHSUSUNID")):
        for path in sorted(glob.glob(os.path.join(data_dir, folder, "*.json"))):
            with open(path, encoding="utf-8") as f:
                detail = json.load(f)
            for record in detail.get(member) or []:
                if record.get("STATUSHAPUS") == "1":
                    continue
                out.append((record.get(key), polygons_of(record.get("BATASBIDANG")), record.get("LUASTERTULIS")))
    return out


def draft_of(polygons):
    """The draft boundary the stand-in makes of a parcel: moved a little to the east."""
    return [[[[p[0] + 0.00012, p[1] - 0.00004] for p in ring] for ring in polygon] for polygon in polygons]


def centroid(polygons):
    ring = polygons[0][0][:-1] if polygons and polygons[0] and len(polygons[0][0]) > 1 else [[0, 0]]
    return [sum(p[0] for p in ring) / len(ring), sum(p[1] for p in ring) / len(ring)]


def wms_image(bbox, width, height, layers):
    minx, miny, maxx, maxy = bbox
    c = Canvas(width, height)

    def to_px(lng, lat):
        mx, my = project(lng, lat)
        return ((mx - minx) / (maxx - minx) * width, (maxy - my) / (maxy - miny) * height)

    drafts = any("persildraft" in l for l in layers)
    plain = any("persildraft" not in l for l in layers)
    for _, polygons, _ in sample_parcels():
        groups = []
        if plain:
            groups.append((polygons, (0, 121, 107, 70), (0, 77, 64, 255)))
        if drafts:
            groups.append((draft_of(polygons), (211, 47, 47, 60), (183, 28, 28, 255)))
        for polys, fill, stroke in groups:
            for polygon in polys:
                rings = [[to_px(*p[:2]) for p in ring] for ring in polygon]
                c.fill_rings(rings, fill)
                for ring in rings:
                    for p, q in zip(ring, ring[1:]):
                        c.line(p, q, stroke, width=2)
    return c.png()


def number(req, name):
    try:
        return float(req.param(name))
    except (TypeError, ValueError) as e:
        raise BadRequest(name) from e


@op("getbasemap", method="GET", family="document")
def getbasemap(req):
    z, x, y = (int(number(req, k)) for k in ("z", "x", "y"))
    return Reply(200, tile_png(z, x, y, ((242, 239, 233), (224, 219, 208), (200, 194, 180))), "image/png")


@op("getmap", method="GET", family="document")
def getmap(req):
    params = {k.lower(): v for k, v in req.params()}
    if params.get("service") != "WMS" or params.get("request") != "GetMap" or params.get("srs") != "EPSG:3857":
        raise BadRequest("not a GetMap request")
    try:
        bbox = [float(v) for v in params["bbox"].split(",")]
        width, height = int(params["width"]), int(params["height"])
    except (KeyError, ValueError) as e:
        raise BadRequest("bbox, width, height") from e
    if len(bbox) != 4 or not (0 < width <= 2048 and 0 < height <= 2048) or bbox[2] <= bbox[0] or bbox[3] <= bbox[1]:
        raise BadRequest("bbox")
    return Reply(200, wms_image(bbox, width, height, params.get("layers", "").split(",")), "image/png")


@op("getrawdetailpersildraft", method="GET", family="document")
def getrawdetailpersildraft(req):
    parcel_id = dec_in(req.param("persilid"))
    for pid, polygons, area in sample_parcels():
        if pid == parcel_id and polygons:
            draft = draft_of(polygons)
            return {
                "PERSILID": enc_out(pid), "WILAYAHID": enc_out("3201010001"), "LUASTERTULIS": str(area),
                "BATASBIDANG": json.dumps({"type": "MultiPolygon", "coordinates": polygons}),
                "BATASBIDANGDRAFT": json.dumps({"type": "MultiPolygon", "coordinates": draft}),
                "TEKSPERSIL": {"type": "Point", "coordinates": centroid(polygons)},
                "TEKSPERSILDRAFT": {"type": "Point", "coordinates": centroid(draft)},
                "STATUSHAPUS": "0",
            }
    return Reply(404, b'{"message":"persil tidak ditemukan"}')


_COLOURS = {"blue": (33, 82, 204), "red": (211, 47, 47), "white": (255, 255, 255), "gray": (128, 128, 128),
            "#964B00": (150, 75, 0)}


def print_page(job):
    """A landscape page (842 x 595 pixels) of a print job: the base grid and every GeoJSON
    feature drawn at the job's centre, scale and rotation."""
    try:
        m = job["attributes"]["map"]
        cx, cy = (float(v) for v in m["center"])
        scale = float(m["scale"])
        rotation = math.radians(float(m.get("rotation", 0)))
        layers = m["layers"]
    except (KeyError, TypeError, ValueError) as e:
        raise BadRequest("not a print job") from e
    if scale <= 0:
        raise BadRequest("scale")
    w, h = 842, 595
    c = Canvas(w, h, (246, 243, 236, 255))
    for k in range(0, w, 60):
        c.line((k, 0), (k, h - 1), (226, 221, 210, 255))
    for k in range(0, h, 60):
        c.line((0, k), (w - 1, k), (226, 221, 210, 255))
    mpp = scale * 0.0254 / 72.0

    def to_px(p):
        dx, dy = (p[0] - cx) / mpp, (p[1] - cy) / mpp
        # The map turned by the rotation: as the map view turns it.
        rx = dx * math.cos(rotation) - (-dy) * math.sin(rotation)
        ry = dx * math.sin(rotation) + (-dy) * math.cos(rotation)
        return (w / 2 + rx, h / 2 + ry)

    for layer in reversed(layers):
        if layer.get("type") != "geojson":
            continue
        style = layer.get("style") or {}
        for feature in (layer.get("geoJson") or {}).get("features") or []:
            name = (feature.get("properties") or {}).get("name")
            symbolizer = (style.get("[name = '%s']" % name) or style.get("*") or {"symbolizers": [{}]})["symbolizers"][0]
            stroke = _COLOURS.get(symbolizer.get("strokeColor"), (0, 0, 0)) + (255,)
            fill = _COLOURS.get(symbolizer.get("fillColor"), (0, 0, 0)) + (int(255 * float(symbolizer.get("fillOpacity", 0))),)
            dash = 6 if symbolizer.get("strokeDashstyle") == "dash" else 0
            width = max(1, int(round(float(symbolizer.get("strokeWidth", 1)) * 2)))
            geometry = feature.get("geometry") or {}
            kind, coords = geometry.get("type"), geometry.get("coordinates") or []
            if kind == "MultiPolygon":
                for polygon in coords:
                    rings = [[to_px(p) for p in ring] for ring in polygon]
                    c.fill_rings(rings, fill)
                    for ring in rings:
                        for p, q in zip(ring, ring[1:]):
                            c.line(p, q, stroke, width, dash)
            elif kind in ("LineString", "MultiLineString"):
                for line in ([coords] if kind == "LineString" else coords):
                    pts = [to_px(p) for p in line]
                    for p, q in zip(pts, pts[1:]):
                        c.line(p, q, stroke, width)
            elif kind == "Point" and coords:
                x, y = to_px(coords)
                c.line((x - 5, y - 5), (x + 5, y + 5), stroke, 2)
                c.line((x - 5, y + 5), (x + 5, y - 5), stroke, 2)
    return c.png()


@op("printmap", method="POST", family="document")
def printmap(req):
    return Reply(200, print_page(req.json()), "image/png")


def check_print_job(job, kind):
    """Refuses (400) a measurement print job that the print server's report of that kind could
    not render: the fixed page values, then the layers of the parcel job (its features, the
    parcel layer and, with OpenStreetMap, the tile layer) or of the floor-plan job (three GeoJSON
    layers, the unit polygons and lines possibly without features)."""
    try:
        attributes = job["attributes"]
        m = attributes["map"]
        layers = m["layers"]
        if job.get("layout") != "A4 landscape" or m.get("dpi") != 300 or m.get("projection") != "EPSG:3857":
            raise BadRequest("layout, dpi, projection")
        if not isinstance(m.get("scale"), int) or not isinstance(m.get("rotation"), int) or len(m["center"]) != 2:
            raise BadRequest("center, scale, rotation")
        names = []
        for layer in layers:
            if layer.get("type") == "geojson":
                names.append([f["properties"]["name"] for f in layer["geoJson"]["features"]])
        if kind == "parcel":
            if len(layers) not in (2, 3) or names != [["Bidang Tanah"]]:
                raise BadRequest("parcel layers")
            wms = layers[1]
            if wms.get("type") != "tiledwms" or wms.get("layers") != ["umum:persilabu"]:
                raise BadRequest("parcel WMS layer")
            with_osm = len(layers) == 3
            if with_osm and layers[2].get("type") != "OSM":
                raise BadRequest("OSM layer")
            if attributes.get("attribution") != ("\u00a9 OpenStreetMap" if with_osm else "-"):
                raise BadRequest("attribution")
        else:
            if len(layers) != 3 or len(names) != 3 or names[0] != ["Unit Rumah Susun"]:
                raise BadRequest("floor-plan layers")
            if any(n != "Unit Rumah Susun" for group in names[1:] for n in group):
                raise BadRequest("floor-plan features")
            if attributes.get("attribution") != "\u00a9 Orvanta":
                raise BadRequest("attribution")
    except (KeyError, TypeError, IndexError, AttributeError) as e:
        raise BadRequest("not a print job") from e


@op("print/btel/buildreport.png", method="POST", family="print")
def print_parcel(req):
    job = req.json()
    check_print_job(job, "parcel")
    return Reply(200, print_page(job), "image/png")


@op("print/gdel/buildreport.png", method="POST", family="print")
def print_floor_plan(req):
    job = req.json()
    check_print_job(job, "floor plan")
    return Reply(200, print_page(job), "image/png")


@op("tiles", method="GET", family="tiles")
def public_tile(req):
    parts = req.path.strip("/").split("/")
    try:
        z, x, y = int(parts[1]), int(parts[2]), int(parts[3].split(".")[0])
    except (IndexError, ValueError) as e:
        raise BadRequest("tile address") from e
    return Reply(200, tile_png(z, x, y, ((232, 240, 226), (214, 226, 206), (190, 204, 180))), "image/png")
