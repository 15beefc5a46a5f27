# SPDX-License-Identifier: GPL-3.0-or-later
"""Graph files exchanged with NetworkX, both ways.

    networkx_exchange.py NODALIA GRAPHML_REWRITE

1. Random graphs that NetworkX writes are opened by `nodalia --route --from A
   --to B`, whose route and total must agree with NetworkX's Dijkstra; the
   last row of `nodalia --trace` on the same ends must hold NetworkX's
   distance to every node and the route's total at B.
2. NetworkX reads what Nodalia writes back and finds the same nodes, weights,
   start, end and cheapest total.
3. Boards in the order they might have been drawn (nodes and links mixed, pairs
   linked again from either end with other weights) are written back by
   Nodalia: NetworkX finds one edge per linked pair with its last weight,
   Nodalia writes its own file back unchanged, and `nodalia --picture` draws
   both files alike.

Every graph comes from its own seed, which a failure names.
"""
import os
import random
import subprocess
import sys
import tempfile

import networkx as nx

BOARD_SIZE = 320
MAX_NODES = 30
MAX_WEIGHT = 9999
ROUTE_SEEDS = range(0, 80)
EXCHANGE_SEEDS = range(1000, 1040)
DRAWING_SEEDS = range(2000, 2030)


def random_graph(rng):
    """Up to MAX_NODES nodes with ids in no particular order, so that only the
    file's order can number them; connected or not; integer weights, some
    written as floats; positions on the board or none."""
    count = rng.randint(1, MAX_NODES)
    ids = rng.sample(range(1000), count)
    graph = nx.Graph()
    placed = rng.random() < 0.7
    for node in ids:
        if placed:
            graph.add_node(node, x=rng.randint(0, BOARD_SIZE - 1), y=rng.randint(0, BOARD_SIZE - 1))
        else:
            graph.add_node(node)
    # Light weights, mostly 0, make ties and routes of total 0.
    light = rng.random() < 0.4
    floats = rng.choice([0.0, 0.5, 1.0])

    def weight():
        w = rng.choice((0, 0, 1)) if light else rng.randint(0, MAX_WEIGHT)
        return float(w) if rng.random() < floats else w

    if count > 1:
        if rng.random() < 0.5:
            for i in range(1, count):
                graph.add_edge(ids[i], ids[rng.randrange(i)], weight=weight())
        for _ in range(rng.randint(0, count)):
            a, b = rng.sample(ids, 2)
            graph.add_edge(a, b, weight=weight())
    return graph


def run(*arguments):
    return subprocess.run(list(arguments), capture_output=True, text=True, timeout=60)


def route_of(listing, graph, number_of):
    """The total of the listed route, checked hop by hop against graph; the
    route's first and last node numbers."""
    lines = listing.split("\n")
    if lines[-1] != "" or not lines[-2].startswith("Distancia: "):
        raise AssertionError("no final 'Distancia:' line in %r" % listing)
    total = int(lines[-2][len("Distancia: "):])
    items = lines[:-2]
    node_of = {n: node for node, n in number_of.items()}
    nodes = [int(line[len("NODO "):]) for line in items[0::2] if line.startswith("NODO ")]
    weights = [int(line[len("   Peso = "):]) for line in items[1::2] if line.startswith("   Peso = ")]
    if len(nodes) + len(weights) != len(items) or len(weights) != len(nodes) - 1:
        raise AssertionError("listing not 'NODO'/'   Peso =' by turns: %r" % listing)
    for a, b, w in zip(nodes, nodes[1:], weights):
        if not graph.has_edge(node_of[a], node_of[b]):
            raise AssertionError("hop %d-%d is no link" % (a, b))
        if int(graph[node_of[a]][node_of[b]]["weight"]) != w:
            raise AssertionError("hop %d-%d listed with weight %d" % (a, b, w))
    if sum(weights) != total:
        raise AssertionError("hops add up to %d, not %d" % (sum(weights), total))
    return total, nodes[0], nodes[-1]


def check_route(nodalia, path, graph, start, end, number_of, options):
    """nodalia --route on path agrees with NetworkX's Dijkstra from start to
    end. Returns the cheapest total, or None when there is no route."""
    result = run(nodalia, "--route", *options, path)
    if result.stderr:
        raise AssertionError("stderr: %r" % result.stderr)
    connected = start != end and nx.has_path(graph, start, end)
    if not connected:
        if (result.returncode, result.stdout) != (1, "Nodos no conectados\n"):
            raise AssertionError("no path, yet exit %d with %r" % (result.returncode, result.stdout))
        return None
    if result.returncode != 0:
        raise AssertionError("exit %d with %r" % (result.returncode, result.stdout))
    expected = nx.dijkstra_path_length(graph, start, end)
    total, first, last = route_of(result.stdout, graph, number_of)
    if total != expected:
        raise AssertionError("total %d, NetworkX says %s" % (total, expected))
    if (first, last) != (number_of[start], number_of[end]):
        raise AssertionError("route runs %d to %d" % (first, last))
    return total


def check_trace(nodalia, path, graph, start, end, number_of, options, total):
    """nodalia --trace on path: exit status as for --route (total is its
    answer), one step per node reached from start, and a last row that holds
    NetworkX's distance to every node, through a link from the node before,
    and the route's total at end."""
    result = run(nodalia, "--trace", *options, path)
    if result.stderr:
        raise AssertionError("trace stderr: %r" % result.stderr)
    if result.returncode != (1 if total is None else 0):
        raise AssertionError("trace exit %d, route total %s" % (result.returncode, total))
    lines = result.stdout.split("\n")
    count = len(graph)
    if lines[-1] != "" or lines[0] != ",".join(["paso", "nodo"] + [str(n) for n in range(1, count + 1)]):
        raise AssertionError("trace table %r" % result.stdout)
    rows = [line.split(",") for line in lines[1:-1]]
    distance = nx.single_source_dijkstra_path_length(graph, start)
    if [row[0] for row in rows] != [str(i) for i in range(len(distance))]:
        raise AssertionError("steps %s for %d nodes reached" % ([row[0] for row in rows], len(distance)))
    node_of = {n: node for node, n in number_of.items()}
    last = rows[-1][2:]
    for n, cell in enumerate(last, start=1):
        node = node_of[n]
        if node not in distance:
            if cell != "∞":
                raise AssertionError("node %d is out of reach, yet %r" % (n, cell))
            continue
        d, before = cell.rstrip("*").split("/")
        if not cell.endswith("*") or int(d) != distance[node]:
            raise AssertionError("node %d ends as %r, NetworkX's distance is %s" % (n, cell, distance[node]))
        if node == start:
            if before != "-":
                raise AssertionError("the start ends as %r" % cell)
            continue
        via = node_of[int(before)]
        if not graph.has_edge(via, node) or distance[via] + int(graph[via][node]["weight"]) != distance[node]:
            raise AssertionError("node %d is not reached at %s through %s" % (n, d, before))
    end_cell = last[number_of[end] - 1]
    if total is not None and end_cell.rstrip("*").split("/")[0] != str(total):
        raise AssertionError("the end ends as %r, the route costs %d" % (end_cell, total))


def check_routes(nodalia, folder, seed, tally):
    rng = random.Random(seed)
    graph = random_graph(rng)
    path = os.path.join(folder, "route-%d.graphml" % seed)
    nx.write_graphml(graph, path)
    number_of = {node: n for n, node in enumerate(graph.nodes, start=1)}
    start, end = rng.sample(list(graph.nodes), 2) if len(graph) > 1 else (next(iter(graph.nodes)),) * 2
    options = ["--from", str(number_of[start]), "--to", str(number_of[end])]
    total = check_route(nodalia, path, graph, start, end, number_of, options)
    check_trace(nodalia, path, graph, start, end, number_of, options, total)
    tally["no route" if total is None else "total 0" if total == 0 else "route"] += 1


def check_exchange(nodalia, rewrite, folder, seed, tally):
    rng = random.Random(seed)
    graph = random_graph(rng)
    ends = {}
    for end in ("start", "end"):
        if rng.random() < 0.8:
            ends[end] = rng.choice(list(graph.nodes))
            graph.graph[end] = ends[end]
    given = os.path.join(folder, "given-%d.graphml" % seed)
    written = os.path.join(folder, "written-%d.graphml" % seed)
    nx.write_graphml(graph, given)
    result = run(rewrite, given, written)
    if result.returncode != 0:
        raise AssertionError("graphml_rewrite: %s" % result.stderr)
    back = nx.read_graphml(written)

    id_of = {node: "n%d" % n for n, node in enumerate(graph.nodes, start=1)}
    if list(back.nodes) != list(id_of.values()):
        raise AssertionError("nodes %s" % list(back.nodes))
    for node, attributes in graph.nodes(data=True):
        at = back.nodes[id_of[node]]
        if "x" in attributes:
            if (at.get("x"), at.get("y")) != (attributes["x"], attributes["y"]):
                raise AssertionError("%s moved to %s" % (node, at))
        elif not all(0 <= at.get(c, -1) < BOARD_SIZE for c in ("x", "y")):
            raise AssertionError("%s laid out off the board: %s" % (node, at))
    weights = {frozenset((id_of[a], id_of[b])): int(w) for a, b, w in graph.edges(data="weight")}
    weights_back = {frozenset((a, b)): w for a, b, w in back.edges(data="weight")}
    if weights_back != weights:
        raise AssertionError("links %s, not %s" % (weights_back, weights))
    for end in ("start", "end"):
        if back.graph.get(end) != (id_of[ends[end]] if end in ends else None):
            raise AssertionError("%s is %r" % (end, back.graph.get(end)))

    if "start" in ends and "end" in ends:
        start, end = back.graph["start"], back.graph["end"]
        number_of = {node: n for n, node in enumerate(back.nodes, start=1)}
        total = check_route(nodalia, written, back, start, end, number_of, [])
        given_total = (nx.dijkstra_path_length(graph, ends["start"], ends["end"])
                       if ends["start"] != ends["end"] and nx.has_path(graph, ends["start"], ends["end"]) else None)
        if total != given_total:
            raise AssertionError("cheapest total %s after the exchange, %s before" % (total, given_total))
    tally["placed" if nx.get_node_attributes(graph, "x") else "laid out"] += 1


def drawn_board(rng):
    """A GraphML document whose nodes and edges come in the order a board was
    drawn, and what it holds: the node ids in order, their positions, each
    linked pair's last weight, the start and the end."""
    ids = []
    at = {}
    weights = {}
    body = []
    for _ in range(rng.randint(1, 60)):
        if len(ids) < 2 or (len(ids) < MAX_NODES and rng.random() < 0.4):
            node = "v%d" % rng.randrange(1000)
            if node in at:
                continue
            # Often over another node, so that balls overlap.
            if ids and rng.random() < 0.5:
                near = at[rng.choice(ids)]
                spot = tuple(min(BOARD_SIZE - 1, max(0, c + rng.randint(-12, 12))) for c in near)
            else:
                spot = (rng.randrange(BOARD_SIZE), rng.randrange(BOARD_SIZE))
            ids.append(node)
            at[node] = spot
            body.append('<node id="%s"><data key="x">%d</data><data key="y">%d</data></node>' % ((node,) + spot))
        else:
            a, b = rng.sample(ids, 2)
            # Linked pairs again, half the time, from either end.
            if weights and rng.random() < 0.5:
                a, b = rng.sample(sorted(rng.choice(list(weights))), 2)
            weight = rng.randrange(rng.choice((10, 100, MAX_WEIGHT + 1)))
            weights[frozenset((a, b))] = weight
            body.append('<edge source="%s" target="%s"><data key="weight">%d</data></edge>' % (a, b, weight))
    start, end = rng.choice(ids), rng.choice(ids)
    keys = "".join('<key id="%s" for="%s" attr.name="%s" attr.type="%s"/>\n' % key for key in (
        ("x", "node", "x", "int"), ("y", "node", "y", "int"), ("weight", "edge", "weight", "int"),
        ("start", "graph", "start", "string"), ("end", "graph", "end", "string")))
    document = ('<?xml version="1.0" encoding="UTF-8"?>\n<graphml xmlns="http://graphml.graphdrawing.org/xmlns">\n'
                + keys + '<graph edgedefault="undirected">\n<data key="start">%s</data><data key="end">%s</data>\n'
                % (start, end) + "\n".join(body) + "\n</graph>\n</graphml>\n")
    drawn_again = sum(1 for line in body if line.startswith("<edge")) > len(weights)
    return document, ids, at, weights, start, end, drawn_again


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def check_drawing(nodalia, rewrite, folder, seed, tally):
    rng = random.Random(seed)
    document, ids, at, weights, start, end, drawn_again = drawn_board(rng)
    given = os.path.join(folder, "drawn-%d.graphml" % seed)
    written = os.path.join(folder, "drawn-written-%d.graphml" % seed)
    again = os.path.join(folder, "drawn-again-%d.graphml" % seed)
    with open(given, "w", encoding="utf-8") as file:
        file.write(document)
    for source, target in ((given, written), (written, again)):
        result = run(rewrite, source, target)
        if result.returncode != 0:
            raise AssertionError("graphml_rewrite: %s" % result.stderr)
    if read_bytes(again) != read_bytes(written):
        raise AssertionError("Nodalia's own file is not written back as it was")

    back = nx.read_graphml(written, force_multigraph=True)
    id_of = {node: "n%d" % n for n, node in enumerate(ids, start=1)}
    if list(back.nodes) != list(id_of.values()):
        raise AssertionError("nodes %s" % list(back.nodes))
    for node in ids:
        if (back.nodes[id_of[node]].get("x"), back.nodes[id_of[node]].get("y")) != at[node]:
            raise AssertionError("%s moved to %s" % (node, back.nodes[id_of[node]]))
    expected = {frozenset(id_of[n] for n in pair): w for pair, w in weights.items()}
    edges = [(frozenset((a, b)), w) for a, b, w in back.edges(data="weight")]
    if len(edges) != len(expected) or dict(edges) != expected:
        raise AssertionError("edges %s, not one a pair of %s" % (edges, expected))
    if (back.graph.get("start"), back.graph.get("end")) != (id_of[start], id_of[end]):
        raise AssertionError("start and end %r" % ((back.graph.get("start"), back.graph.get("end")),))

    pictures = []
    for graph in (given, written):
        picture = graph + ".bmp"
        result = run(nodalia, "--picture", picture, graph)
        if result.returncode != 0 or result.stderr:
            raise AssertionError("--picture exit %d: %r" % (result.returncode, result.stderr))
        pictures.append(read_bytes(picture))
    if pictures[0] != pictures[1]:
        raise AssertionError("the written file draws another picture")
    tally["drawn again" if drawn_again else "drawn once"] += 1


def main():
    nodalia, rewrite = sys.argv[1:]
    failures = []
    tally = {"route": 0, "total 0": 0, "no route": 0, "placed": 0, "laid out": 0, "drawn again": 0, "drawn once": 0}
    with tempfile.TemporaryDirectory() as folder:
        # Drawing needs a session's runtime folder, without which Qt warns on stderr.
        os.environ.setdefault("XDG_RUNTIME_DIR", folder)
        for seed in ROUTE_SEEDS:
            try:
                check_routes(nodalia, folder, seed, tally)
            except AssertionError as fault:
                failures.append("route seed %d: %s" % (seed, fault))
        for seed in EXCHANGE_SEEDS:
            try:
                check_exchange(nodalia, rewrite, folder, seed, tally)
            except AssertionError as fault:
                failures.append("exchange seed %d: %s" % (seed, fault))
        for seed in DRAWING_SEEDS:
            try:
                check_drawing(nodalia, rewrite, folder, seed, tally)
            except AssertionError as fault:
                failures.append("drawing seed %d: %s" % (seed, fault))
    print(", ".join("%s: %d" % item for item in tally.items()))
    # The seeds must keep covering every kind of case, or the checks above prove little.
    failures += ["no case of '%s' among the seeds" % kind for kind, seen in tally.items() if seen == 0]
    for failure in failures:
        print("FAIL " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
