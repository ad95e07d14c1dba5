# Turns the list file INGRESSO into a C++ source USCITA holding its bytes.
file(READ "${INGRESSO}" esadecimale HEX)
string(LENGTH "${esadecimale}" cifre)
math(EXPR byte "${cifre} / 2")
# 32 bytes a line, then every byte as 0xNN.
string(REGEX REPLACE "(................................................................)" "\\1\n"
       esadecimale "${esadecimale}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," esadecimale "${esadecimale}")
file(WRITE "${USCITA}.tmp" "// Made from lista_base.tsv at build time; do not edit.\n"
     "#include <cstddef>\n\n"
     "extern const unsigned char ListaBaseTsv[] = {\n${esadecimale}\n};\n"
     "extern const std::size_t ListaBaseTsvByte = ${byte};\n")
file(RENAME "${USCITA}.tmp" "${USCITA}")
