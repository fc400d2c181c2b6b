#pragma once
#include <QString>
#include <vector>

#include "dfe/gnre/TGNRE.h"
#include "dznLeitor.h"

// Reads one guide's TDadosGNRE element back; the layout is recognised from the text.
// A missing element clears its field; a malformed date raises and ends the reading.
// The text is marked once (every '<' with its name) and fields are found among the marks:
// the same first-occurrence rules as the text reader's cuts, without searching the text
// again for each of a guide's forty fields.
class TGNRER {
public:
    explicit TGNRER(TGNRE &AGNRE) : FGNRE(AGNRE) {}

    bool LerXml();

    TLeitor &Leitor() { return FLeitor; }
    TGNRE &GNRE() const { return FGNRE; }
    TVersaoGNRE Versao = ve100;

private:
    // A part of the text, [Inicio, Fim); an empty one is a group that was not found.
    struct TTrecho {
        qsizetype Inicio = 0;
        qsizetype Fim = 0;
        bool Vazio() const { return Fim <= Inicio; }
    };
    // One '<' of the text: where it is, whether it closes, and its name up to the first
    // blank, '>', '/' or ':' (hashed case-folded, so a name is compared only on a match).
    struct TMarca {
        qsizetype Posicao;
        qsizetype InicioNome;
        qsizetype FimNome;
        uint Hash;
        bool Fecha;
    };

    bool LerXml1();
    bool LerXml2();
    void LerReferencia(const TTrecho &AReferencia);
    // Layout 1.00's extra fields carry a type, layout 2.00's do not.
    void LerCamposExtras(const TTrecho &AExtras, bool ATipo);
    void Marcar();
    // The text reader's cut: the AItem-th group ATag inside AGrupo, opening tag to closing tag.
    TTrecho Extrai(const TTrecho &AGrupo, QStringView ATag, int AItem = 1) const;
    // The first mark of ATag at or after ADe inside AGrupo whose name ends with ADepois;
    // -1 when none.
    qsizetype Procura(const TTrecho &AGrupo, qsizetype ADe, QStringView ATag, bool AFecha, QChar ADepois,
                      Qt::CaseSensitivity ACaso) const;
    // What the text reader's field read gives: the first <ATag> (else <ATag ...>) of the
    // group, case aside, up to its closing tag, trimmed.
    QStringView Conteudo(const TTrecho &AGrupo, QStringView ATag) const;
    QString Texto(const TTrecho &AGrupo, QStringView ATag) const;
    int Inteiro(const TTrecho &AGrupo, QStringView ATag) const;
    Currency Valor(const TTrecho &AGrupo, QStringView ATag) const;
    // "YYYY-MM-DD"; empty gives 0, other text the conversion error.
    TDateTime Data(const TTrecho &AGrupo, QStringView ATag) const;
    // An attribute of the group's first element, by the text reader's attribute rule.
    QString Atributo(const TTrecho &AGrupo, const QString &AAtributo, const QString &ATag);

    TGNRE &FGNRE;
    TLeitor FLeitor;
    std::vector<TMarca> FMarcas;
};
