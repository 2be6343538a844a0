#!/usr/bin/env bash
# Prints the modules' dependency graph as their includes draw it (one line per edge, with the
# number of includes behind it) and the cycles in it, and fails on
#   - a cycle that is not listed below with its reason,
#   - an include of a module's internal/ folder from outside that module,
#   - a public header (one beside internal/, not in it) that includes its module's internal/
#     folder: whoever includes the public header would reach the internal one through it, and
#   - a module listed in DL_MODULE_DIRS before one it includes or whose target it links.
# The modules are the folders of DL_MODULE_DIRS in CMakeLists.txt; a module's internal/ folder
# is part of it, any other subfolder is a module of its own.
#
#   scripts/module-graph.sh [--quiet]      (--quiet: the problems only)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v python3 >/dev/null || scripts/deps.sh test

exec python3 - "$@" <<'EOF'
import collections, os, re, sys

# Cycles allowed, each with its reason (none today). A cycle is the set of modules that reach one
# another; a smaller cycle among the same modules passes too. A new one is refused until it is
# listed here with its reason. A folder that needs a class of a folder above it reaches it
# through that class's link in links/ (a base the class inherits) instead.
KNOWN_CYCLES = {}

quiet = "--quiet" in sys.argv[1:]
cmake = open("CMakeLists.txt").read()
modules = re.search(r"set\(DL_MODULE_DIRS\s+(.*?)\)", cmake, re.S).group(1).split()

def module_of(folder):
    best = None
    for m in modules:
        if (folder == m or folder.startswith(m + "/internal")) and (best is None or len(m) > len(best)):
            best = m
    return best

include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
edges = collections.Counter()
problems = []
for m in modules:
    for folder in (m, m + "/internal"):
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            for target in include.findall(open(path, errors="replace").read()):
                owner = module_of(os.path.dirname(target))
                if owner == m and folder == m and name.endswith(".h") and "/internal/" in target:
                    problems.append(f"{path} is public and includes {target}")
                if owner is None or owner == m:
                    continue
                edges[(m, owner)] += 1
                if "/internal/" in target:
                    problems.append(f"{path} includes {target}, inside {owner}")

graph = collections.defaultdict(set)
for a, b in edges:
    graph[a].add(b)

# Tarjan's strongly connected components: each component of more than one module is a cycle.
index, low, stack, on_stack, cycles = {}, {}, [], set(), []
def visit(v):
    index[v] = low[v] = len(index)
    stack.append(v)
    on_stack.add(v)
    for w in sorted(graph[v]):
        if w not in index:
            visit(w)
            low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        component = set()
        while True:
            w = stack.pop()
            on_stack.discard(w)
            component.add(w)
            if w == v:
                break
        if len(component) > 1:
            cycles.append(frozenset(component))
sys.setrecursionlimit(10000)
for v in modules:
    if v not in index:
        visit(v)

if not quiet:
    for (a, b), n in sorted(edges.items()):
        print(f"{a} -> {b} ({n})")
    print()
for cycle in cycles:
    names = " ".join(sorted(cycle))
    inner = ", ".join(f"{a}->{b} {n}" for (a, b), n in sorted(edges.items())
                      if a in cycle and b in cycle)
    known = next((reason for listed, reason in KNOWN_CYCLES.items() if cycle <= listed), None)
    if known:
        if not quiet:
            print(f"known cycle: {names} ({inner})\n  because {known}")
    else:
        problems.append(f"a cycle that is not listed in {sys.argv[0] or 'module-graph.sh'}: "
                        f"{names} ({inner})")
for listed in KNOWN_CYCLES:
    if not any(c == listed for c in cycles) and not quiet:
        print(f"note: the listed cycle {' '.join(sorted(listed))} is smaller or gone now; "
              "list what is left")

# DL_MODULE_DIRS lists the modules in dependency order: each one after every module it includes
# (but for those in a listed cycle) and after every module whose target it links.
position = {m: i for i, m in enumerate(modules)}
in_cycle = lambda a, b: any(a in c and b in c for c in cycles)
for (a, b), n in sorted(edges.items()):
    if position[b] > position[a] and not in_cycle(a, b):
        problems.append(f"{a} includes {b} ({n}), which DL_MODULE_DIRS lists after it")
declared = re.compile(r"dl_module\(\s*(\S+)\s+(\S+)(.*?)\)", re.S)
targets = {}
for m in modules:
    listing = os.path.join(m, "CMakeLists.txt")
    if os.path.exists(listing):
        for name, folder, rest in declared.findall(open(listing).read()):
            targets[name] = (folder, rest.split("DEPS", 1)[-1].split() if "DEPS" in rest else [])
for name, (folder, deps) in sorted(targets.items()):
    for dep in deps:
        if dep in targets and position[targets[dep][0]] >= position[folder]:
            problems.append(f"{name} links {dep}, whose folder DL_MODULE_DIRS lists after "
                            f"{folder}")

for p in problems:
    print("error: " + p, file=sys.stderr)
sys.exit(1 if problems else 0)
EOF
