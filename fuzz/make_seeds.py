#!/usr/bin/env python3
"""Makes the seed corpus of models_fuzz from the model test fixtures.

Usage: make_seeds.py <models_fuzz binary> <fixture dir> <seed dir>

Every fixture becomes a seed of the reader its file name names; every member or list element
found under a key that names a record becomes a seed of that record's reader. A seed is the
reader's selector byte followed by the JSON text.
"""
import json
import os
import re
import subprocess
import sys

# JSON keys whose value (object, list of objects or geometry text) is one record of a reader.
KEY_TARGETS = {
    "landBook": "LandBook", "titleBasis": "TitleBasis", "obligation": "Obligation",
    "restriction": "Restriction", "parcel": "Parcel", "surveyDocument": "SurveyDocument",
    "rightsDocument": "RightsDocument", "RawHakInduk": "RightsDocument", "decree": "Decree",
    "registryForm": "RegistryForm", "relatedFile": "RelatedFile", "strataBook": "StrataBook",
    "separationDeed": "SeparationDeed", "mortgageBook": "MortgageBook",
    "mortgageRight": "MortgageRight", "mortgagedLandRight": "MortgagedLandRight",
    "mortgageDocument": "MortgageDocument", "RAWPEMILIK": "Owner", "rawPersil": "Parcel",
    "rawSuratUkur": "SurveyDocument", "rawDIDokumen": "RegistryForm",
    "rawDokumenPengukuran": "MeasurementDocument", "rawUnitRumahSusun": "StrataUnit",
    "rawGambarDenah": "FloorPlan", "rawDokumenPengukuranHasil": "MeasurementDocumentLink",
    "konten": "FloorPlanDetail", "BATASBIDANG": "GeoMultiPolygonText",
    "BATASBIDANGDRAFT": "GeoMultiPolygonText", "GARIS": "UnitLineText",
    "POLIGON": "GeoMultiPolygonText", "TEKSPERSIL": "GeoPointText",
    "rawDaftarIsian": "RegistryFormRef", "rawCatatanRelasi": "EntryRelation", "rawAkta": "Deed",
    "rawPPAT": "DeedOfficial", "rawSurat": "Letter", "rawSuratRelasi": "Letter",
    "rawBeritaAcara": "OfficialReport", "rawAmarPengadilan": "CourtRuling",
    "rawPeraturan": "Regulation", "rawDokumenHat": "RightsDocumentLink",
    "rawPerjanjian": "Agreement", "rawSKPT": "RegistrationInfoLetter",
    "rawCatatan": "RegisterEntry", "rawCatatanHT": "RegisterEntry",
}
FILE_TARGETS = {
    "stored_floor_plan": "FloorPlanStoredDetail",
    # raw-record answers (tests/models/raw/fixtures)
    "blokir_answer": "BlokirRawRecord", "cessie_answer": "CessieRawRecord",
    "hak_tanggungan_answer": "HakTanggunganRawRecord",
    "perjanjian_umum_answer": "PerjanjianUmumRawRecord",
    "perkara_answer": "PerkaraPertanahanRawRecord", "roya_answer": "RoyaRawRecord",
    "skpt_answer": "SuratKeteranganPendaftaranTanahRawRecord",
    "tukar_menukar_answer": "TukarMenukarRawRecord",
}
EXTRA = {
    "PrintStatus": ['{"status":true,"message":""}', '{"status":false,"message":"Belum"}'],
    "OwnerAnswer": ['[{"PEMILIKID":"1","NAMA":"A","PORSI":"0.5"},{"PORSI":0.5}]'],
    "GeoPointText": ['{"type":"Point","coordinates":[107.6, -.9]}'],
    "Finding": [],
}


def camel(stem):
    return "".join(part.capitalize() for part in stem.split("_"))


def main():
    binary, fixtures, seeds = sys.argv[1:4]
    listing = subprocess.run([binary, "-list"], capture_output=True, text=True, check=True).stdout
    selector = {}
    for line in listing.splitlines():
        m = re.match(r"(\d+) (\S+)$", line)
        if m:
            selector[m.group(2)] = int(m.group(1))
    os.makedirs(seeds, exist_ok=True)
    count = 0

    def emit(target, text):
        nonlocal count
        if target not in selector:
            return
        data = bytes([selector[target]]) + text.encode("utf-8")
        with open(os.path.join(seeds, "seed-%04d" % count), "wb") as f:
            f.write(data)
        count += 1

    def walk(value):
        if isinstance(value, dict):
            for key, member in value.items():
                target = KEY_TARGETS.get(key)
                if target:
                    items = member if isinstance(member, list) else [member]
                    for item in items:
                        if isinstance(item, dict):
                            emit(target, json.dumps(item, ensure_ascii=False))
                        elif isinstance(item, str) and target.endswith("Text"):
                            emit(target, item)
                walk(member)
        elif isinstance(value, list):
            for item in value:
                walk(item)

    for name in sorted(os.listdir(fixtures)):
        if not name.endswith(".json"):
            continue
        stem = name[:-5]
        with open(os.path.join(fixtures, name), encoding="utf-8") as f:
            text = f.read()
        emit(FILE_TARGETS.get(stem, camel(stem)), text)
        try:
            walk(json.loads(text))
        except ValueError:
            for target in selector:  # broken JSON: a seed for every reader
                emit(target, text)
    for target, texts in EXTRA.items():
        for text in texts:
            emit(target, text)
    print("%d seeds" % count)


main()
