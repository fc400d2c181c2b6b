#pragma once
#include <QList>
#include <QString>

#include "DateUtils.h"

enum TGARETipo : int { GareTp_ICMS = 0, GareTp_DR = 1 };

struct TGARERec {
    TGARETipo GareTipo = GareTp_ICMS;
    QString ReceitaCodigo, ContribuinteCNPJ_CPF, ContribuinteInscricaoEstadual, ContribuinteRazaoSocial,
        ContribuinteEndereco, ContribuinteCidade, ContribuinteUF, ContribuinteTelefone, CNAE, VeiculoPlaca, Observacao;
    TDateTime VencimentoData = 0;
    QString InscricaoDividaAtivaNumeroa;
    TDateTime PeriodoReferencia = 0;
    qint16 ParcelamentoNumero = 0;
    double ReceitaValor = 0, Juros = 0, Multa = 0, AcrescimosFinanceiros = 0, HonorariosAdvocaticios = 0;
};

// The GARE file of São Paulo: one line of 21 tab-separated values per guide, CR LF,
// Windows-1252, in the "GARE" folder under the data folder.
class TExp_GARE {
public:
    void Add(const TGARERec &pGare) { FRec.append(pGare); }
    // Writes the file when there is a guide; the guides are gone afterwards either way.
    void Execute();
    // The folder, with its separator at the end.
    static QString Pasta();
    // The file's line of a guide, without its line end.
    static QString Linha(const TGARERec &pGare);

    QString FileName;

protected:
    QList<TGARERec> FRec;
};
