"""A map variant turned into geometry: floors, walls, doorways, console places and walking paths.

The map lies on a 0.5-unit grid of cells. Every cell belongs to one region or to the void; a wall
stands on each cell edge between two regions (or a region and the void) unless a link opens it.
Paths are searched over the cells with eight neighbours; cells that touch a wall are left out,
which keeps a path about as far from walls as a crew member's body (radius 0.3) would.
"""
import heapq
import math

GRID = 0.5
FLOOR_Y = -0.113
WALL_HEIGHT = 1.3
WALL_THICKNESS = 0.3
RACK_HEIGHT = 1.2
DOOR_WIDTH = 2.0
MAX_OPEN_BORDER = 3.0
# A console stands 0.75 in front of its spot and is 0.5 deep: with the spot this far from the wall
# line the console's back keeps 0.1 off the wall's face.
SPOT_INSET = 1.25
SPOT_SPACING = 1.0
SPOT_CORNER_GAP = 2.0
SPOT_OPENING_GAP = 2.0
INTERIOR_INSET = 2.3
VENT_GAP = 6.0
# The player's radar reaches about 2.7 units along the floor to the triggers over vents and doors.
START_CLEARANCE = 3.0


class DesignError(Exception):
    """A map design that cannot be built; the message names the map and the fault."""


def snap(value):
    return round(value / GRID)


class Region:
    def __init__(self, name, kind, x0, z0, x1, z1):
        self.name, self.kind = name, kind
        self.x0, self.z0, self.x1, self.z1 = x0, z0, x1, z1

    @property
    def center(self):
        return ((self.x0 + self.x1) / 2, (self.z0 + self.z1) / 2)

    def contains(self, x, z, inset=0.0):
        return self.x0 + inset <= x <= self.x1 - inset and self.z0 + inset <= z <= self.z1 - inset


class Opening:
    """An opened stretch of a border: on the line x = `line` (vertical) or z = `line`."""

    def __init__(self, link, vertical, line, lo, hi, door):
        self.link, self.vertical, self.line, self.lo, self.hi = link, vertical, line, lo, hi
        self.door = door

    @property
    def center(self):
        mid = (self.lo + self.hi) / 2
        return (self.line, mid) if self.vertical else (mid, self.line)

    def distance(self, x, z):
        along, across = (z, x) if self.vertical else (x, z)
        d_along = max(self.lo - along, 0.0, along - self.hi)
        return math.hypot(d_along, across - self.line)


class Layout:
    """One map variant at one level: which doors exist and which start closed."""

    def __init__(self, design, variant, level):
        self.design, self.variant_name, self.level = design, variant, level
        self.variant = design["variants"][variant]
        names = self.variant["regions"]
        if names == "all":
            names = list(design["regions"])
        self.regions = {}
        for name in names:
            if name not in design["regions"]:
                raise DesignError(f"{self.label}: variant lists unknown region '{name}'")
            self.regions[name] = Region(name, *design["regions"][name])
        self.racks = [r for r in design["racks"] if r[0] in self.regions]
        self._build_grid()
        self._open_links()
        self._block_cells()
        self._graphs = {}

    @property
    def label(self):
        return f"map {self.design['name']} ({self.variant_name})"

    # --- the grid -------------------------------------------------------------------------------
    def _build_grid(self):
        rs = list(self.regions.values())
        self.x_min = min(r.x0 for r in rs)
        self.z_min = min(r.z0 for r in rs)
        self.nx = snap(max(r.x1 for r in rs) - self.x_min)
        self.nz = snap(max(r.z1 for r in rs) - self.z_min)
        self.cells = [[None] * self.nz for _ in range(self.nx)]
        for r in rs:
            for v in (r.x0, r.z0, r.x1, r.z1):
                if abs(v / GRID - round(v / GRID)) > 1e-9:
                    raise DesignError(f"{self.label}: region {r.name} is off the 0.5 grid")
            for i in range(snap(r.x0 - self.x_min), snap(r.x1 - self.x_min)):
                for j in range(snap(r.z0 - self.z_min), snap(r.z1 - self.z_min)):
                    if self.cells[i][j] is not None:
                        raise DesignError(f"{self.label}: regions {r.name} and {self.cells[i][j]} overlap")
                    self.cells[i][j] = r.name
        # Edges: v[i][j] lies on x = x_min + i * GRID between cells (i-1, j) and (i, j); h[i][j] on
        # z = z_min + j * GRID between (i, j-1) and (i, j). Each holds None (no border), "wall",
        # or the Opening that opens it.
        self.v = [[self._border(self.cell(i - 1, j), self.cell(i, j)) for j in range(self.nz)]
                  for i in range(self.nx + 1)]
        self.h = [[self._border(self.cell(i, j - 1), self.cell(i, j)) for j in range(self.nz + 1)]
                  for i in range(self.nx)]

    def cell(self, i, j):
        if 0 <= i < self.nx and 0 <= j < self.nz:
            return self.cells[i][j]
        return None

    @staticmethod
    def _border(a, b):
        return "wall" if a != b else None

    def cell_of(self, x, z):
        return (math.floor((x - self.x_min) / GRID), math.floor((z - self.z_min) / GRID))

    def cell_center(self, i, j):
        return (self.x_min + (i + 0.5) * GRID, self.z_min + (j + 0.5) * GRID)

    def region_at(self, x, z):
        return self.cell(*self.cell_of(x, z))

    # --- links ----------------------------------------------------------------------------------
    def _open_links(self):
        self.openings = []
        for link in self.design["links"]:
            if link["a"] in self.regions and link["b"] in self.regions:
                self.openings.append(self._open(link))

    def _shared_border(self, link):
        a, b = self.regions[link["a"]], self.regions[link["b"]]
        for vertical, a_lo, a_hi, b_lo, b_hi, lines in (
                (True, a.z0, a.z1, b.z0, b.z1, ((a.x1, b.x0), (a.x0, b.x1))),
                (False, a.x0, a.x1, b.x0, b.x1, ((a.z1, b.z0), (a.z0, b.z1)))):
            for p, q in lines:
                lo, hi = max(a_lo, b_lo), min(a_hi, b_hi)
                if p == q and hi > lo:
                    return vertical, p, lo, hi
        raise DesignError(f"{self.label}: {link['a']} and {link['b']} share no border")

    def _open(self, link):
        vertical, line, lo, hi = self._shared_border(link)
        name = f"{link['a']}-{link['b']}"
        door = "door" in link
        if door:
            mid = link.get("at", (lo + hi) / 2)
            lo, hi = mid - DOOR_WIDTH / 2, mid + DOOR_WIDTH / 2
        elif "at" in link:
            lo, hi = link["at"] - link["width"] / 2, link["at"] + link["width"] / 2
        elif hi - lo > MAX_OPEN_BORDER:
            raise DesignError(f"{self.label}: link {name} needs 'at' and 'width' (border {hi - lo} long)")
        opening = Opening(link, vertical, line, lo, hi, door)
        line_index = snap(line - (self.x_min if vertical else self.z_min))
        base = self.z_min if vertical else self.x_min
        first, last = snap(lo - base), snap(hi - base)
        if abs((lo - base) / GRID - first) > 1e-9 or abs((hi - base) / GRID - last) > 1e-9:
            raise DesignError(f"{self.label}: link {name} opens off the 0.5 grid")
        pair = {link["a"], link["b"]}
        for k in range(first, last):
            if vertical:
                sides, edges = {self.cell(line_index - 1, k), self.cell(line_index, k)}, self.v[line_index]
            else:
                sides, edges = {self.cell(k, line_index - 1), self.cell(k, line_index)}, None
            if sides != pair:
                raise DesignError(f"{self.label}: link {name} opens beyond the shared border")
            if vertical:
                edges[k] = opening
            else:
                self.h[k][line_index] = opening
        return opening

    def door_present(self, opening):
        return opening.door and self.level >= opening.link["door"]

    def door_closed(self, opening):
        return self.door_present(opening) and self.level >= opening.link.get("closed", 10 ** 6)

    @property
    def doors(self):
        return [o for o in self.openings if self.door_present(o)]

    # --- walls, floors, racks -------------------------------------------------------------------
    def walls(self):
        """Wall boxes as (x, z, size_x, size_z): one per straight run of wall edges. A run reaches
        half a wall's thickness past an end that turns a corner, and stops flush at an opening."""
        boxes = []
        half = WALL_THICKNESS / 2
        for i in range(self.nx + 1):
            x = self.x_min + i * GRID
            for lo, hi in self._runs(self.v[i], self.nz, half):
                boxes.append((x, self.z_min + (lo + hi) / 2, WALL_THICKNESS, hi - lo))
        for j in range(self.nz + 1):
            z = self.z_min + j * GRID
            column = [self.h[i][j] for i in range(self.nx)]
            for lo, hi in self._runs(column, self.nx, half):
                boxes.append((self.x_min + (lo + hi) / 2, z, hi - lo, WALL_THICKNESS))
        return boxes

    @staticmethod
    def _runs(edges, n, half):
        runs, k = [], 0
        while k < n:
            if edges[k] != "wall":
                k += 1
                continue
            start = k
            while k < n and edges[k] == "wall":
                k += 1
            lo, hi = start * GRID, k * GRID
            if start == 0 or not isinstance(edges[start - 1], Opening):
                lo -= half
            if k == n or not isinstance(edges[k], Opening):
                hi += half
            runs.append((lo, hi))
        return runs

    def floors(self):
        """Floor boxes as (name, x, z, size_x, size_z): each region reaches under its walls, so
        floors that meet overlap by a wall's thickness."""
        t = WALL_THICKNESS
        return [(r.name, (r.x0 + r.x1) / 2, (r.z0 + r.z1) / 2, r.x1 - r.x0 + t, r.z1 - r.z0 + t)
                for r in self.regions.values()]

    def rack_boxes(self):
        return [(x0, z0, x1, z1) for _, x0, z0, x1, z1 in self.racks]

    def distance_to_racks(self, x, z):
        best = math.inf
        for x0, z0, x1, z1 in self.rack_boxes():
            dx = max(x0 - x, 0.0, x - x1)
            dz = max(z0 - z, 0.0, z - z1)
            best = min(best, math.hypot(dx, dz))
        return best

    # --- places ---------------------------------------------------------------------------------
    def rooms(self):
        return [r for r in self.regions.values() if r.kind == "room"]

    def console_places(self, room):
        """Spots along the room's walls as (x, z, yaw): the crew member faces the wall, the console
        stands between. Corners, openings and racks keep their distance."""
        r = room
        sides = (  # (fixed coordinate, along lo, along hi, inward normal, yaw)
            ("z", r.z1, r.x0, r.x1, -1, 0), ("z", r.z0, r.x0, r.x1, 1, 180),
            ("x", r.x1, r.z0, r.z1, -1, 90), ("x", r.x0, r.z0, r.z1, 1, 270))
        places = []
        for axis, fixed, lo, hi, inward, yaw in sides:
            length = hi - lo - 2 * SPOT_CORNER_GAP
            if length < 0:
                continue
            count = int(length / SPOT_SPACING) + 1
            pad = (length - (count - 1) * SPOT_SPACING) / 2
            for n in range(count):
                along = lo + SPOT_CORNER_GAP + pad + n * SPOT_SPACING
                depth = fixed + inward * SPOT_INSET
                x, z = (along, depth) if axis == "z" else (depth, along)
                cx, cz = (along, fixed + inward * 0.5) if axis == "z" else (fixed + inward * 0.5, along)
                if min((o.distance(x, z) for o in self.openings), default=math.inf) < SPOT_OPENING_GAP:
                    continue
                if min((o.distance(cx, cz) for o in self.openings), default=math.inf) < SPOT_OPENING_GAP:
                    continue
                if self.distance_to_racks(x, z) < 1.0 or self.distance_to_racks(cx, cz) < 1.2:
                    continue
                places.append((round(x, 3), round(z, 3), yaw))
        return places

    def interior_points(self, room, inset=INTERIOR_INSET):
        points = []
        steps_x = snap(room.x1 - room.x0)
        steps_z = snap(room.z1 - room.z0)
        for a in range(steps_x + 1):
            for b in range(steps_z + 1):
                x, z = room.x0 + a * GRID, room.z0 + b * GRID
                if room.contains(x, z, inset) and self.distance_to_racks(x, z) >= 1.5:
                    points.append((x, z))
        return points

    def check_places(self):
        """Vents stand in rooms clear of walls and consoles, in groups of two to five (the first
        four neighbours get an arrow), and at least VENT_GAP apart, so that the player's radar
        never touches two at once. The player starts on free floor out of reach of vents and
        doors, and the scanner floats over a room."""
        vents = [v for group in self.variant["vents"] for v in group]
        for group in self.variant["vents"]:
            if not 2 <= len(group) <= 5:
                raise DesignError(f"{self.label}: a vent group of {len(group)}")
        for k, (x, z) in enumerate(vents):
            if not self._well_inside_a_room(x, z):
                raise DesignError(f"{self.label}: vent ({x}, {z}) is not well inside a room")
            for other in vents[k + 1:]:
                if math.dist((x, z), other) < VENT_GAP:
                    raise DesignError(f"{self.label}: vents ({x}, {z}) and {other} are closer than {VENT_GAP}")
        player = self.variant["player"]
        i, j = self.cell_of(*player)
        if self.cell(i, j) is None or self.blocked[i][j]:
            raise DesignError(f"{self.label}: the player starts off the free floor at {player}")
        near = [v for v in vents if math.dist(v, player) < START_CLEARANCE] + \
               [o.center for o in self.openings if o.door and o.distance(*player) < START_CLEARANCE]
        if near:
            raise DesignError(f"{self.label}: the player starts within reach of {near[0]}")
        if not self._well_inside_a_room(*self.variant["scanner"]):
            raise DesignError(f"{self.label}: the scanner is not over a room")

    def _well_inside_a_room(self, x, z):
        room = self.regions.get(self.region_at(x, z))
        return room is not None and room.kind == "room" and room.contains(x, z, INTERIOR_INSET - 0.3)

    # --- walking --------------------------------------------------------------------------------
    def _block_cells(self):
        """Cells a body of radius 0.3 cannot stand in: those touching a wall or a rack."""
        self.blocked = [[self.cells[i][j] is None for j in range(self.nz)] for i in range(self.nx)]
        for i in range(self.nx):
            for j in range(self.nz):
                own = (self.v[i][j], self.v[i + 1][j], self.h[i][j], self.h[i][j + 1])
                x, z = self.cell_center(i, j)
                if "wall" in own or self.distance_to_racks(x, z) < 0.45:
                    self.blocked[i][j] = True

    def _passable(self, edge, crew):
        if edge is None:
            return True
        if edge == "wall":
            return False
        return not (crew and self.door_closed(edge))

    def _graph(self, crew):
        """Neighbour lists of the free cells; `crew` treats closed doors as walls (the player opens
        them with a tap)."""
        if crew in self._graphs:
            return self._graphs[crew]
        nz = self.nz
        free = lambda i, j: 0 <= i < self.nx and 0 <= j < nz and not self.blocked[i][j]
        step_x = lambda i, j: self._passable(self.v[i + 1][j], crew)  # (i, j) -> (i+1, j)
        step_z = lambda i, j: self._passable(self.h[i][j + 1], crew)  # (i, j) -> (i, j+1)
        graph = [[] for _ in range(self.nx * nz)]

        def join(a, b, cost):
            graph[a[0] * nz + a[1]].append((b[0] * nz + b[1], cost))
            graph[b[0] * nz + b[1]].append((a[0] * nz + a[1], cost))

        diag = GRID * math.sqrt(2)
        for i in range(self.nx):
            for j in range(nz):
                if not free(i, j):
                    continue
                if free(i + 1, j) and step_x(i, j):
                    join((i, j), (i + 1, j), GRID)
                if free(i, j + 1) and step_z(i, j):
                    join((i, j), (i, j + 1), GRID)
                if free(i + 1, j + 1) and free(i + 1, j) and free(i, j + 1) and step_x(i, j) and \
                        step_z(i + 1, j) and step_z(i, j) and step_x(i, j + 1):
                    join((i, j), (i + 1, j + 1), diag)
                if j > 0 and free(i + 1, j - 1) and free(i + 1, j) and free(i, j - 1) and step_x(i, j) and \
                        step_z(i + 1, j - 1) and step_z(i, j - 1) and step_x(i, j - 1):
                    join((i, j), (i + 1, j - 1), diag)
        self._graphs[crew] = graph
        return graph

    def _neighbour_sets(self, crew):
        key = ("sets", crew)
        if key not in self._graphs:
            self._graphs[key] = [{n for n, _ in edges} for edges in self._graph(crew)]
        return self._graphs[key]

    def _nearest_free(self, x, z):
        i, j = self.cell_of(x, z)
        best = None
        for di in range(-2, 3):
            for dj in range(-2, 3):
                a, b = i + di, j + dj
                if 0 <= a < self.nx and 0 <= b < self.nz and not self.blocked[a][b]:
                    cx, cz = self.cell_center(a, b)
                    d = math.hypot(cx - x, cz - z)
                    if best is None or d < best[0]:
                        best = (d, a * self.nz + b)
        if best is None:
            raise DesignError(f"{self.label}: ({x}, {z}) is not on walkable floor")
        return best[1]

    def paths_from(self, point, crew=True):
        """Dijkstra from `point`: (distances, previous) over the cell indices."""
        key = (point, crew)
        cache = self.__dict__.setdefault("_paths", {})
        if key in cache:
            return cache[key]
        graph = self._graph(crew)
        start = self._nearest_free(*point)
        dist = [math.inf] * len(graph)
        prev = [-1] * len(graph)
        dist[start] = 0.0
        queue = [(0.0, start)]
        while queue:
            d, node = heapq.heappop(queue)
            if d > dist[node]:
                continue
            for nxt, cost in graph[node]:
                nd = d + cost
                if nd < dist[nxt]:
                    dist[nxt], prev[nxt] = nd, node
                    heapq.heappush(queue, (nd, nxt))
        cache[key] = (dist, prev, start)
        return cache[key]

    def path(self, a, b, crew=True):
        """The walk from a to b as a list of points (a and b included), pulled straight wherever
        the floor allows, or None when b cannot be reached."""
        key = (a, b, crew)
        cache = self.__dict__.setdefault("_walks", {})
        if key not in cache:
            cache[key] = self._walk(a, b, crew)
        return cache[key]

    def _walk(self, a, b, crew):
        dist, prev, _ = self.paths_from(a, crew)
        goal = self._nearest_free(*b)
        if dist[goal] == math.inf:
            return None
        nodes = []
        node = goal
        while node != -1:
            nodes.append(node)
            node = prev[node]
        nodes.reverse()
        inner = [self.cell_center(n // self.nz, n % self.nz) for n in nodes[1:-1]]
        return self._pulled([a] + inner + [b], crew)

    def distance(self, a, b, crew=True):
        """The length of the cell walk from a to b (a little longer than the pulled path)."""
        dist, _, _ = self.paths_from(a, crew)
        return dist[self._nearest_free(*b)]

    def _pulled(self, points, crew):
        pulled, i = [points[0]], 0
        while i < len(points) - 1:
            j = i + 1
            while j + 1 < len(points) and self._visible(points[i], points[j + 1], crew):
                j += 1
            pulled.append(points[j])
            i = j
        return pulled

    def _visible(self, p, q, crew):
        """Whether a body can walk straight from p to q: every cell on the way is free and every
        step between cells is one the walk graph allows."""
        graph = self._neighbour_sets(crew)
        steps = max(1, int(math.dist(p, q) / 0.2))
        last = None
        for k in range(steps + 1):
            x = p[0] + (q[0] - p[0]) * k / steps
            z = p[1] + (q[1] - p[1]) * k / steps
            i, j = self.cell_of(x, z)
            if not (0 <= i < self.nx and 0 <= j < self.nz):
                return False
            node = i * self.nz + j
            if node == last:
                continue
            if last is not None and (self.blocked[i][j] or node not in graph[last]):
                if k > 0 and k < steps:
                    return False
            last = node
        return True

    @staticmethod
    def length(points):
        return sum(math.dist(p, q) for p, q in zip(points, points[1:]))
