#pragma once
#include <QByteArray>
#include <QStringList>

#include "TStringList.h"

// The bytes of a remittance, made while a bank's writers append its records: the lines
// written since the last Estreitar are taken to the ANSI code page (accents removed when
// asked), each split where a writer joined records with CR LF and its length checked, and the
// text of earlier lines is let go, so the few lines still alive stay in the cache. Writers
// read only the count of lines and the last one (a trailer's sequence, a record completed).
class TArquivoRemessaCnab {
public:
    // ATamanho: 240 or 400 (a 400 file may hold 444- and 710-character records and open with a short
    // header, kHeaderCurtoCnab400); room is taken for
    // four records a title.
    TArquivoRemessaCnab(int ATamanho, bool ARemoverAcentos, int ATitulos);

    TStringList &Linhas() { return FLinhas; }
    void Estreitar();
    // The file's bytes; EDOZuBoleto "Remessa não gerada: o layout CNAB N exige linhas de N
    // caracteres." with one line for each line of another length.
    QByteArray Bytes();

private:
    void Acrescentar(QStringView ALinha);
    void Conferir(qsizetype ATamanhoLinha);

    int FTamanho;
    bool FRemoverAcentos;
    TStringList FLinhas;
    QByteArray FBytes;
    QStringList FErradas;
    int FNumero = 0;       // lines checked
    int FEstreitadas = 0;  // entries of FLinhas in FBytes
    int FLiberadas = 0;    // entries whose text was let go
};
