#!/usr/bin/env python3
"""Writes the kingdom map's data from a seed, and the tile map reader's test fixtures.

  world_map.py content  [--seed N] [--content DIR]   the cell file, the TMX map and the tile meshes
  world_map.py fixtures [--out DIR]                  small TMX documents in every encoding, and
                                                     broken ones the reader must refuse

Everything written is a pure function of the seed, so a second run changes nothing.
"""
import argparse
import base64
import gzip
import os
import random
import struct
import zlib

# Tilesets: (name, type property "T", images, {local id: SourceId}).
TILESETS = [
    ("desert", "Desert", ["desert_0", "desert_1", "desert_2"], {}),
    ("snow", "Snow", ["snow_0", "snow_1"], {}),
    ("grass", "Grass", ["grass_0", "grass_1"], {1: "grass_big"}),
    ("lake", "Lake", ["lake_0"], {}),
    ("sur", "Sur", ["sur_0", "sur_1"], {}),
    ("sur4", "Sur4", ["sur4_0"], {}),
    ("rock", "Rock", ["rock_0"], {}),
]
FLIP_H = 0x80000000
FLIP_V = 0x40000000
FLIP_D = 0x20000000


def first_gids():
    gids, gid = {}, 1
    for name, _, images, _ in TILESETS:
        gids[name] = gid
        gid += len(images)
    return gids


def mesh_names():
    names = []
    for _, _, images, source_ids in TILESETS:
        for i, image in enumerate(images):
            names.append(source_ids.get(i, image))
    return names


def tileset_xml(tilesets=TILESETS, properties=True):
    out, gids = [], first_gids()
    for name, kind, images, source_ids in tilesets:
        out.append(f' <tileset firstgid="{gids[name]}" name="{name}" tilewidth="64" tileheight="32" '
                   f'tilecount="{len(images)}" columns="0">')
        if properties and kind is not None:
            out.append(f'  <properties>\n   <property name="T" value="{kind}"/>\n  </properties>')
        for i, image in enumerate(images):
            out.append(f'  <tile id="{i}">')
            if i in source_ids:
                out.append(f'   <properties>\n    <property name="SourceId" value="{source_ids[i]}"/>\n'
                           '   </properties>')
            out.append(f'   <image width="64" height="32" source="../Tiles/{kind}/{image}.png"/>')
            out.append('  </tile>')
        out.append(' </tileset>')
    return "\n".join(out)


def layer_data(gids, width, encoding):
    """The <data> element of a layer in one encoding."""
    if encoding == "xml":
        return '  <data>\n' + "\n".join(f'   <tile gid="{g}"/>' if g else '   <tile/>' for g in gids) + '\n  </data>'
    if encoding == "csv":
        rows = [",".join(str(g) for g in gids[i:i + width]) for i in range(0, len(gids), width)]
        return '  <data encoding="csv">\n' + ",\n".join(rows) + '\n</data>'
    raw = b"".join(struct.pack("<I", g) for g in gids)
    if encoding == "base64":
        return '  <data encoding="base64">\n   ' + base64.b64encode(raw).decode() + '\n  </data>'
    if encoding == "base64-zlib":
        return ('  <data encoding="base64" compression="zlib">\n   ' +
                base64.b64encode(zlib.compress(raw, 9)).decode() + '\n  </data>')
    if encoding == "base64-gzip":
        return ('  <data encoding="base64" compression="gzip">\n   ' +
                base64.b64encode(gzip.compress(raw, 9, mtime=0)).decode() + '\n  </data>')
    raise ValueError(encoding)


def tmx(width, height, layers, encoding, tilesets=None, map_attributes=""):
    parts = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<map version="1.10" orientation="isometric" renderorder="right-down" width="{width}" '
             f'height="{height}" tilewidth="64" tileheight="32" infinite="0"{map_attributes}>',
             tilesets if tilesets is not None else tileset_xml()]
    for i, (name, gids) in enumerate(layers):
        parts.append(f' <layer id="{i + 1}" name="{name}" width="{width}" height="{height}">')
        parts.append(layer_data(gids, width, encoding))
        parts.append(' </layer>')
    parts.append('</map>\n')
    return "\n".join(parts)


# ---- the kingdom map ------------------------------------------------------------------------

def encode_varint(value):
    value &= 0xFFFFFFFFFFFFFFFF  # int32 fields encode negatives as 10-byte varints
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def field_varint(number, value):
    return encode_varint(number << 3) + encode_varint(value)


def field_bytes(number, payload):
    return encode_varint(number << 3 | 2) + encode_varint(len(payload)) + payload


def cell_file(rng, width_cells=256, height_cells=512, listed=3000):
    """map::MapInfo: cellNumW 1, cellNumH 2, cells 3 (x 1, y 2, attr 3), zlib at level 9."""
    cells, seen = [], set()
    while len(cells) < listed:
        y = rng.randrange(2 * height_cells)
        x = rng.randrange(2 * width_cells // 2) * 2 + (y % 2)
        if (x, y) in seen:
            continue
        seen.add((x, y))
        cells.append((x, y, rng.randrange(1, 4)))
    message = field_varint(1, width_cells) + field_varint(2, height_cells)
    for x, y, attr in sorted(cells, key=lambda c: (c[1], c[0])):
        message += field_bytes(3, field_varint(1, x) + field_varint(2, y) + field_varint(3, attr))
    return zlib.compress(message, 9)


def kingdom_layers(rng, width=256, height=1024):
    gids = first_gids()
    terrain = ["desert", "snow", "grass", "lake"]
    patches = {}
    base, sur = [], [0] * (width * height)
    for y in range(height):
        for x in range(width):
            patch = (x // 16, y // 48)
            if patch not in patches:
                patches[patch] = rng.choice(terrain[:3]) if rng.random() < 0.9 else "lake"
            name = patches[patch]
            images = next(t[2] for t in TILESETS if t[0] == name)
            base.append(gids[name] + (rng.randrange(len(images)) if rng.random() < 0.3 else 0))
    for i in range(width * height):
        roll = rng.random()
        if roll < 0.03:
            sur[i] = gids["sur"] + rng.randrange(2)
        elif roll < 0.04:
            sur[i] = gids["rock"]
        elif roll < 0.045:
            sur[i] = gids["sur4"]
    return [("Base", base), ("Sur", sur)]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    if os.path.exists(path):
        with open(path, "rb") as f:
            old = f.read()
        if old == (data if isinstance(data, bytes) else data.encode()):
            return
    with open(path, mode) as f:
        f.write(data)


def content(seed, folder):
    rng = random.Random(seed)
    write(os.path.join(folder, "Config", "AssetsBigMap.bytes"), cell_file(rng))
    write(os.path.join(folder, "TiledMap", "Kindom.tmx"), tmx(256, 1024, kingdom_layers(rng), "base64-zlib"))
    for name in mesh_names():
        # A mesh stands in as text: the quad of one diamond tile, named after its image.
        write(os.path.join(folder, "TiledMap", "Bakerd", "Meshes", name),
              f"mesh {name}\nv -0.7071 0 0\nv 0 0 0.7071\nv 0.7071 0 0\nv 0 0 -0.7071\nf 1 2 3 4\n")


# ---- the reader's fixtures ------------------------------------------------------------------

def fixtures(folder):
    g = first_gids()
    # 3 x 4 tiles: every terrain, a tile flipped three ways and an empty one on "Base"; a
    # decoration, a four-cell one and a rock on "Sur".
    base = [g["desert"], g["desert"] + 1 | FLIP_H, g["snow"],
            g["grass"], g["grass"] + 1, g["lake"] | FLIP_V | FLIP_D,
            0, g["desert"] + 2, g["snow"] + 1,
            g["desert"], g["desert"], g["desert"]]
    sur = [0, g["sur"], 0,
           0, 0, g["sur4"],
           g["rock"] | FLIP_H, 0, 0,
           0, 0, g["sur"] + 1]
    layers = [("Base", base), ("Sur", sur)]
    for encoding in ["xml", "csv", "base64", "base64-zlib", "base64-gzip"]:
        write(os.path.join(folder, f"map-{encoding}.tmx"), tmx(3, 4, layers, encoding))

    # Layers inside a group are read as well.
    grouped = tmx(3, 4, layers, "csv").replace(' <layer id="1"', ' <group id="9" name="ground">\n <layer id="1"')
    grouped = grouped.replace('</map>', ' </group>\n</map>')
    write(os.path.join(folder, "map-grouped.tmx"), grouped)
    # No "T" on the grass tileset, a type that is no tile type on the lake one, and no "Sur" layer.
    odd = [(name, None if name == "grass" else ("Swamp" if name == "lake" else kind), images, ids)
           for name, kind, images, ids in TILESETS]
    write(os.path.join(folder, "map-odd-types.tmx"), tmx(3, 4, [("Base", base)], "csv", tileset_xml(odd)))

    # What the reader refuses.
    good = tmx(3, 4, layers, "base64-zlib")
    write(os.path.join(folder, "bad-xml.tmx"), good[: len(good) // 2])
    packed = base64.b64encode(zlib.compress(b"".join(struct.pack("<I", v) for v in base), 9)).decode()
    write(os.path.join(folder, "bad-truncated.tmx"), good.replace(packed, packed[: len(packed) - 8]))
    write(os.path.join(folder, "bad-short-csv.tmx"), tmx(3, 4, [("Base", base[:-1])], "csv"))
    write(os.path.join(folder, "bad-zstd.tmx"), good.replace('compression="zlib"', 'compression="zstd"'))
    write(os.path.join(folder, "bad-infinite.tmx"),
          tmx(3, 4, [], "csv", map_attributes="").replace('infinite="0"', 'infinite="1"'))
    write(os.path.join(folder, "bad-external-tileset.tmx"),
          tmx(3, 4, layers, "csv", ' <tileset firstgid="1" source="ground.tsx"/>'))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("what", choices=["content", "fixtures"])
    parser.add_argument("--seed", type=int, default=40)
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser.add_argument("--content", default=os.path.join(root, "content"))
    parser.add_argument("--out", default=os.path.join(root, "tests", "platform", "tmx", "fixtures"))
    args = parser.parse_args()
    if args.what == "content":
        content(args.seed, args.content)
    else:
        fixtures(args.out)


if __name__ == "__main__":
    main()
