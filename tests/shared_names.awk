# The test files of a folder share one program. A class, struct, union, enum,
# inline function or template that two of them define under the same name
# outside an anonymous namespace breaks the one-definition rule, and the
# linker keeps one of the definitions without a word. This scan names such
# clashes so the build stops: put the helper in an anonymous namespace (or
# rename it). Plain functions and variables need no scan: the linker reports
# those itself.
#
#   awk -f shared_names.awk tst_a.cpp tst_b.cpp ...
#   awk -v debug=1 -f ... also lists every name it found.

function reset_statement() { statement = "" }

function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }

# Everything enclosing this point is a named namespace (or nothing).
function exposed(  i) {
    for (i = 1; i <= depth; i++)
        if (scope[i] !~ /^ns:/)
            return 0
    return 1
}

function qualified(name,  i, q) {
    q = ""
    for (i = 1; i <= depth; i++)
        q = q substr(scope[i], 4) "::"
    return q name
}

function define(name,  key) {
    if (debug) print FILENAME ": " qualified(name)
    key = qualified(name)
    if (!((key, FILENAME) in seen)) {
        seen[key, FILENAME] = 1
        files[key] = files[key] "\n  " FILENAME
        count[key]++
    }
}

# The statement before an opening brace says what the brace opens.
function open_brace(  s, head, name) {
    s = trim(statement)
    # Macro calls such as Q_DECLARE_METATYPE(X) stand without a semicolon.
    while (match(s, /(^|[ \t])[A-Z][A-Z0-9_]*[ \t]*\([^()]*\)/))
        s = trim(substr(s, 1, RSTART) substr(s, RSTART + RLENGTH))
    if (!exposed()) {
        scope[++depth] = "other"
    } else if (s ~ /(^|[ \t])namespace$/) {
        scope[++depth] = "anonymous"
    } else if (match(s, /(^|[ \t])namespace[ \t]+[A-Za-z_][A-Za-z0-9_:]*$/)) {
        name = substr(s, RSTART, RLENGTH)
        sub(/^[ \t]*namespace[ \t]+/, "", name)
        scope[++depth] = "ns:" name
    } else if (s ~ /^extern "C"$/) {
        scope[++depth] = "ns:"
    } else if (match(s, /(^|[ \t>])(class|struct|union|enum)([ \t]+(class|struct))?[ \t]+[A-Za-z_][A-Za-z0-9_]*([ \t]+final)?([ \t]*:[^(){}]*)?$/)) {
        head = substr(s, RSTART, RLENGTH)
        sub(/[ \t]*:[^:].*$/, "", head)
        sub(/[ \t]+final$/, "", head)
        name = head
        sub(/^.*[ \t]/, "", name)
        define(name)
        scope[++depth] = "type"
    } else if (s ~ /\(/ && (s ~ /(^|[ \t])(inline|constexpr)[ \t]/ || s ~ /^template[ \t]*</)) {
        head = substr(s, 1, index(s, "(") - 1)
        if (head !~ /[]=][ \t]*$/) {
            name = trim(head)
            sub(/^.*[ \t*&>]/, "", name)
            define(name)
        }
        scope[++depth] = "function"
    } else {
        scope[++depth] = "other"
    }
    reset_statement()
}

FNR == 1 {
    depth = 0
    in_comment = 0
    continued = 0
    reset_statement()
}

{
    line = $0
    # Preprocessor lines, with their continuations, say nothing here.
    if (continued || (!in_comment && line ~ /^[ \t]*#/)) {
        continued = (line ~ /\\$/)
        next
    }
    n = length(line)
    for (i = 1; i <= n; i++) {
        c = substr(line, i, 1)
        if (in_comment) {
            if (c == "*" && substr(line, i + 1, 1) == "/") {
                in_comment = 0
                i++
            }
            continue
        }
        if (c == "/" && substr(line, i + 1, 1) == "/")
            break
        if (c == "/" && substr(line, i + 1, 1) == "*") {
            in_comment = 1
            i++
            continue
        }
        if (c == "\"" || c == "'") {
            # Raw strings do not occur in these files; escapes do.
            for (j = i + 1; j <= n; j++) {
                d = substr(line, j, 1)
                if (d == "\\") { j++; continue }
                if (d == c) break
            }
            # A string in extern "C" is the only one that matters here.
            statement = statement (c == "\"" ? (substr(line, i, j - i + 1) == "\"C\"" ? "\"C\"" : "\"\"") : "''")
            i = j
            continue
        }
        if (c == "{") {
            open_brace()
        } else if (c == "}") {
            if (depth > 0)
                depth--
            reset_statement()
        } else if (c == ";") {
            reset_statement()
        } else {
            statement = statement c
        }
    }
    statement = statement " "
}

END {
    clashes = 0
    for (key in count) {
        if (count[key] > 1) {
            printf "error: %s is defined outside an anonymous namespace in more than one test file of one program:%s\n", key, files[key] > "/dev/stderr"
            clashes++
        }
    }
    if (clashes)
        printf "The test files of a folder share one program: put such helpers in an anonymous namespace, or rename them.\n" > "/dev/stderr"
    exit clashes ? 1 : 0
}
