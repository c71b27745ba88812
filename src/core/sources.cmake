# Header-only core below every other folder.
list(APPEND PAROLINO_SOURCES
    core/gameerror.h
    core/viewnames.h)
