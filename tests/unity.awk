# Writes the one source a test program compiles when its test files are
# compiled together: first every header the files include, at file scope,
# then each file inside a namespace of its own, so that the helpers two files
# define under the same name stay apart. Compiling a folder's files as one
# source reads the precompiled headers once instead of once a file and
# instantiates the templates they share once.
#
#   awk -f unity.awk tst_a.cpp tst_b.cpp ... > unity.cpp

FNR == 1 { files[++n] = FILENAME }

# A metatype declaration specialises a Qt template, which cannot be done
# inside the file's namespace; Qt 6 needs none for test data.
/^[ \t]*Q_DECLARE_METATYPE/ {
    printf "%s:%d: Q_DECLARE_METATYPE is not needed in tests and cannot stand in a file's own namespace\n", FILENAME, FNR > "/dev/stderr"
    failed = 1
}

/^[ \t]*#[ \t]*include/ && !/\.moc"/ {
    line = $0
    sub(/^[ \t]+/, "", line)
    if (!(line in seen)) {
        seen[line] = 1
        print line
    }
}

END {
    if (failed)
        exit 1
    for (i = 1; i <= n; i++)
        printf "namespace test_file_%d {\n#include \"%s\"\n}\n", i, files[i]
}
