#pragma once
#include <QHash>

#include "dfe/gnre/TGNRE.h"
#include "dznLeitor.h"

// Reads one guide's TDadosGNRE element back; the layout is recognised from the text.
// A missing element clears its field; a malformed date raises and ends the reading.
class TGNRER {
public:
    explicit TGNRER(TGNRE &AGNRE) : FGNRE(AGNRE) {}

    bool LerXml();

    TLeitor &Leitor() { return FLeitor; }
    TGNRE &GNRE() const { return FGNRE; }
    TVersaoGNRE Versao = ve100;

private:
    bool LerXml1();
    bool LerXml2();
    // What the text reader's field read gives, from one pass over the current group: a
    // guide reads some forty fields of one group.
    QString Conteudo(const QString &ATag);
    QString Texto(const QString &ATag);
    int Inteiro(const QString &ATag);
    Currency Valor(const QString &ATag);
    // "YYYY-MM-DD"; empty gives 0, other text the conversion error.
    TDateTime Data(const QString &ATag);

    TGNRE &FGNRE;
    TLeitor FLeitor;
    // The two groups read last: a guide goes back and forth between its root and a part.
    struct TIndice {
        QString Grupo;
        QHash<QString, QString> Campos;
    };
    TIndice FIndices[2];
    int FUltimo = 0;
};
