"""The four map designs the level scenes are built from.

Coordinates are world units on a 0.5 grid: x to the right, z away from the camera. A map is a set
of axis-aligned regions (rooms and corridors) whose floors touch; a wall stands on every region
border except where a link opens it. Rooms hold the task consoles, corridors only pass through.

A link joins two regions that share a border. Without "at" it opens the whole shared border (at
most 3 units); "at" and "width" open part of it. A link with "door" is a 2-unit doorway that gets
a door from that level on (an open doorway before); "closed" is the level from which that door
starts closed. Doors that start closed sit on loops, so closing them only makes the crew walk
round.

Each map has two variants: "compact" (fewer rooms, for the early levels) and "full". A variant
lists its regions, its vent groups (each vent listed by every other vent of its group), where the
player starts and where the scanner scenery floats.
"""

SHIP = {
    "name": "ship",
    "regions": {
        "HallW": ("corridor", 0, -1.5, 19, 1.5),
        "HallE": ("corridor", 19, -1.5, 38, 1.5),
        "Bridge": ("room", 0, 3.5, 8, 12.5),
        "Galley": ("room", 10, 3.5, 19, 12.5),
        "Comms": ("room", 21, 3.5, 29, 12.5),
        "Storage": ("room", 0, -12.5, 9, -3.5),
        "Medbay": ("room", 11, -12.5, 19, -3.5),
        "Reactor": ("room", 21, -12.5, 30, -3.5),
        "Engine": ("room", 38, -6, 46, 6),
        "BridgeDoor": ("corridor", 3, 1.5, 5, 3.5),
        "GalleyWay": ("corridor", 14, 1.5, 16, 3.5),
        "CommsDoor": ("corridor", 23.5, 1.5, 25.5, 3.5),
        "StorageWay": ("corridor", 3.5, -3.5, 5.5, -1.5),
        "MedbayDoor": ("corridor", 13.5, -3.5, 15.5, -1.5),
        "ReactorWay": ("corridor", 24.5, -3.5, 26.5, -1.5),
        "Pantry": ("corridor", 8, 7, 10, 9),
        "Mess": ("corridor", 19, 6.5, 21, 8.5),
        "Supply": ("corridor", 9, -8, 11, -6),
        "Coolant": ("corridor", 19, -8.5, 21, -6.5),
        "Antenna": ("corridor", 29, 4, 38, 6),
        "Exhaust": ("corridor", 30, -5.5, 38, -3.5),
    },
    "links": [
        {"a": "HallW", "b": "HallE"},
        {"a": "HallW", "b": "BridgeDoor"},
        {"a": "BridgeDoor", "b": "Bridge", "door": 2, "closed": 26},
        {"a": "HallW", "b": "GalleyWay"},
        {"a": "GalleyWay", "b": "Galley"},
        {"a": "HallE", "b": "CommsDoor"},
        {"a": "CommsDoor", "b": "Comms", "door": 14},
        {"a": "HallW", "b": "StorageWay"},
        {"a": "StorageWay", "b": "Storage"},
        {"a": "HallW", "b": "MedbayDoor"},
        {"a": "MedbayDoor", "b": "Medbay", "door": 6, "closed": 34},
        {"a": "HallE", "b": "ReactorWay"},
        {"a": "ReactorWay", "b": "Reactor"},
        {"a": "Bridge", "b": "Pantry", "door": 10},
        {"a": "Pantry", "b": "Galley"},
        {"a": "Galley", "b": "Mess"},
        {"a": "Mess", "b": "Comms"},
        {"a": "Storage", "b": "Supply"},
        {"a": "Supply", "b": "Medbay"},
        {"a": "Medbay", "b": "Coolant"},
        {"a": "Coolant", "b": "Reactor", "door": 18},
        {"a": "Comms", "b": "Antenna"},
        {"a": "Antenna", "b": "Engine", "door": 22, "closed": 30},
        {"a": "Reactor", "b": "Exhaust"},
        {"a": "Exhaust", "b": "Engine"},
        {"a": "HallE", "b": "Engine", "door": 16},
    ],
    "racks": [],
    "variants": {
        "compact": {
            "regions": ["HallW", "Bridge", "Galley", "Storage", "Medbay", "BridgeDoor", "GalleyWay",
                        "StorageWay", "MedbayDoor", "Pantry", "Supply"],
            "vents": [[(3, 8), (15, -8)], [(3, -8), (16.5, 8)]],
            "player": (9.5, 0),
            "scanner": (15, -5.5),
        },
        "full": {
            "regions": "all",
            "vents": [[(3, 8), (25.5, -8)], [(3, -8), (25, 8)],
                      [(15.5, 8.5), (15, -8), (42, 0)]],
            "player": (19, 0),
            "scanner": (42, 3.5),
        },
    },
}

LAB = {
    "name": "lab",
    "regions": {
        "Core": ("room", -4, -4, 4, 4),
        "North": ("room", -5, 7, 5, 15),
        "South": ("room", -5, -15, 5, -7),
        "West": ("room", -15, -5, -7, 5),
        "East": ("room", 7, -5, 15, 5),
        "Cryo": ("room", -15, 8, -8, 15),
        "Xenobio": ("room", 8, 8, 15, 15),
        "Chem": ("room", -15, -15, -8, -8),
        "Optics": ("room", 8, -15, 15, -8),
        "NorthWay": ("corridor", -1, 4, 1, 7),
        "SouthDoor": ("corridor", -1, -7, 1, -4),
        "WestDoor": ("corridor", -7, -1, -4, 1),
        "EastWay": ("corridor", 4, -1, 7, 1),
        "CryoWay": ("corridor", -8, 10.5, -5, 12.5),
        "CryoDoor": ("corridor", -12.5, 5, -10.5, 8),
        "XenoDoor": ("corridor", 5, 10, 8, 12),
        "XenoWay": ("corridor", 10.5, 5, 12.5, 8),
        "ChemWay": ("corridor", -8, -12, -5, -10),
        "ChemDoor": ("corridor", -12, -8, -10, -5),
        "OpticsWay": ("corridor", 5, -12.5, 8, -10.5),
        "OpticsDoor": ("corridor", 10, -8, 12, -5),
    },
    "links": [
        {"a": "Core", "b": "NorthWay"},
        {"a": "NorthWay", "b": "North"},
        {"a": "Core", "b": "SouthDoor", "door": 3, "closed": 30},
        {"a": "SouthDoor", "b": "South"},
        {"a": "WestDoor", "b": "Core", "door": 7},
        {"a": "West", "b": "WestDoor"},
        {"a": "Core", "b": "EastWay"},
        {"a": "EastWay", "b": "East"},
        {"a": "Cryo", "b": "CryoWay"},
        {"a": "CryoWay", "b": "North"},
        {"a": "West", "b": "CryoDoor", "door": 15},
        {"a": "CryoDoor", "b": "Cryo"},
        {"a": "North", "b": "XenoDoor", "door": 19, "closed": 26},
        {"a": "XenoDoor", "b": "Xenobio"},
        {"a": "East", "b": "XenoWay"},
        {"a": "XenoWay", "b": "Xenobio"},
        {"a": "Chem", "b": "ChemWay"},
        {"a": "ChemWay", "b": "South"},
        {"a": "ChemDoor", "b": "West", "door": 23},
        {"a": "Chem", "b": "ChemDoor"},
        {"a": "South", "b": "OpticsWay"},
        {"a": "OpticsWay", "b": "Optics"},
        {"a": "Optics", "b": "OpticsDoor", "door": 27, "closed": 34},
        {"a": "OpticsDoor", "b": "East"},
    ],
    "racks": [],
    "variants": {
        "compact": {
            "regions": ["Core", "North", "South", "West", "East", "NorthWay", "SouthDoor", "WestDoor",
                        "EastWay"],
            "vents": [[(-2.5, 11), (2.5, -11)], [(-11, 2), (11, -2)]],
            "player": (2.5, 2.5),
            "scanner": (-1.5, -1.5),
        },
        "full": {
            "regions": "all",
            "vents": [[(-11.5, 11.5), (11.5, -11.5), (0, 0)], [(11.5, 11.5), (-11.5, -11.5)],
                      [(-11, 2), (11, -2)], [(-2.5, 11), (2.5, -11)]],
            "player": (2.5, 2.5),
            "scanner": (11, 2.5),
        },
    },
}

WAREHOUSE = {
    "name": "warehouse",
    "regions": {
        "BayA": ("room", 0, 0, 10, 10),
        "BayB": ("room", 10, 0, 20, 10),
        "BayC": ("room", 20, 0, 30, 10),
        "BayD": ("room", 0, 10, 10, 20),
        "BayE": ("room", 10, 10, 20, 20),
        "BayF": ("room", 20, 10, 30, 20),
        "Office": ("room", 30, 12, 37, 19),
        "DockW": ("corridor", 0, -2, 15, 0),
        "DockE": ("corridor", 15, -2, 30, 0),
    },
    "links": [
        {"a": "BayA", "b": "BayB", "at": 5, "width": 2},
        {"a": "BayB", "b": "BayC", "at": 3, "door": 12, "closed": 30},
        {"a": "BayD", "b": "BayE", "at": 15, "door": 4},
        {"a": "BayE", "b": "BayF", "at": 15.5, "width": 2},
        {"a": "BayA", "b": "BayD", "at": 4, "width": 2},
        {"a": "BayB", "b": "BayE", "at": 15, "door": 8, "closed": 26},
        {"a": "BayC", "b": "BayF", "at": 25, "width": 2},
        {"a": "DockW", "b": "BayA", "at": 5.25, "width": 2.5},
        {"a": "DockW", "b": "BayB", "at": 13, "door": 16, "closed": 34},
        {"a": "DockE", "b": "BayC", "at": 25.25, "width": 2.5},
        {"a": "DockW", "b": "DockE"},
        {"a": "BayF", "b": "Office", "at": 15.5, "door": 20},
    ],
    # Pallet racks: boxes 1.2 high that the crew walks round.
    "racks": [
        ("BayA", 4, 4.5, 6, 5.5), ("BayB", 14, 4.5, 16, 5.5), ("BayC", 24, 4.5, 26, 5.5),
        ("BayD", 4.5, 14, 5.5, 16), ("BayE", 14, 14.5, 16, 15.5), ("BayF", 24.5, 14, 25.5, 16),
    ],
    "variants": {
        "compact": {
            "regions": ["BayA", "BayB", "BayD", "BayE", "DockW"],
            "vents": [[(2.5, 7.5), (17.5, 17.5)], [(17.5, 2.5), (2.5, 17.5)]],
            "player": (7, -1),
            "scanner": (15, 8),
        },
        "full": {
            "regions": "all",
            "vents": [[(2.5, 7.5), (22.5, 17.5)], [(27.5, 2.5), (2.5, 17.5)],
                      [(17.5, 2.5), (33.5, 15.5), (12.5, 17.5)]],
            "player": (22, -1),
            "scanner": (25, 8),
        },
    },
}

STATION = {
    "name": "station",
    "regions": {
        "WestHub": ("room", 0, 0, 9, 14),
        "EastHub": ("room", 31, 0, 40, 14),
        "RingNW": ("corridor", 9, 11, 20, 13),
        "RingNE": ("corridor", 20, 11, 31, 13),
        "RingSW": ("corridor", 9, 1, 20, 3.5),
        "RingSE": ("corridor", 20, 1, 31, 3.5),
        "Greenhouse": ("room", 12, 3.5, 20, 11),
        "Cafeteria": ("room", 22, 3.5, 29, 11),
        "Quarters": ("room", 12, 13, 19, 20),
        "Observatory": ("room", 22, 13, 30, 21),
        "Airlock": ("room", 13, -6, 20, 1),
        "Hold": ("room", 23, -6, 30, 1),
        "Kitchen": ("corridor", 20, 6, 22, 8),
    },
    "links": [
        {"a": "WestHub", "b": "RingNW", "door": 15, "closed": 30},
        {"a": "WestHub", "b": "RingSW"},
        {"a": "RingNW", "b": "RingNE"},
        {"a": "RingSW", "b": "RingSE"},
        {"a": "RingNE", "b": "EastHub", "door": 25, "closed": 34},
        {"a": "RingSE", "b": "EastHub"},
        {"a": "RingSW", "b": "Greenhouse", "at": 16.25, "width": 2.5},
        {"a": "Greenhouse", "b": "RingNW", "at": 15, "door": 5, "closed": 26},
        {"a": "RingSE", "b": "Cafeteria", "at": 25.5, "door": 11},
        {"a": "Cafeteria", "b": "RingNE", "at": 26.25, "width": 2.5},
        {"a": "RingNW", "b": "Quarters", "at": 15.75, "width": 2.5},
        {"a": "RingNE", "b": "Observatory", "at": 26, "door": 21},
        {"a": "Airlock", "b": "RingSW", "at": 16.5, "door": 9},
        {"a": "Hold", "b": "RingSE", "at": 26.25, "width": 2.5},
        {"a": "Greenhouse", "b": "Kitchen"},
        {"a": "Kitchen", "b": "Cafeteria", "door": 17},
    ],
    "racks": [],
    "variants": {
        "compact": {
            "regions": ["WestHub", "RingNW", "RingSW", "Greenhouse", "Quarters", "Airlock"],
            "vents": [[(4.5, 10), (16.5, -2.5)], [(4.5, 3), (15.5, 16.5)]],
            "player": (11, 2.25),
            "scanner": (14.5, 9),
        },
        "full": {
            "regions": "all",
            "vents": [[(4.5, 10), (26.5, -2.5)], [(4.5, 3), (26, 17)],
                      [(35.5, 7), (16, 7.5), (15.5, 16.5)], [(16.5, -2.5), (25.5, 7.5)]],
            "player": (21, 2.25),
            "scanner": (35.5, 10.5),
        },
    },
}

MAPS = [SHIP, LAB, WAREHOUSE, STATION]
