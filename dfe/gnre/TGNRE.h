#pragma once
#include <QString>

#include "Currency.h"
#include "dfe/gnre/DOZuGNREConversao.h"
#include "DateUtils.h"
#include "dfe/nfe/model/TDOZuCollection.h"

// One GNRE guide while it is built, written to XML or read back. The c-numbered fields
// carry the names of the layout 1.00 elements; layout 2.00 groups them (TGNREW).

class TReferencia {
public:
    int periodo = 0;  // negative: not informed
    QString mes;
    int ano = 0;
    int parcela = 0;
};

class TCampoExtra {
public:
    int codigo = 0;
    QString tipo;  // layout 1.00 only
    QString valor;
};

class TCampoExtraCollectionItem {
public:
    TCampoExtra CampoExtra;
};

using TCampoExtraCollection = TDOZuCollection<TCampoExtraCollectionItem>;

class TGNRE {
public:
    QString c01_UfFavorecida;
    int c02_receita = 0;
    int c25_detalhamentoReceita = 0;
    int c26_produto = 0;
    int c27_tipoIdentificacaoEmitente = 0;  // 1 CNPJ, otherwise CPF
    QString c03_idContribuinteEmitente;
    int c28_tipoDocOrigem = 0;
    QString c04_docOrigem = QStringLiteral("0");
    Currency c06_valorPrincipal;
    Currency c10_valorTotal;
    TDateTime c14_dataVencimento = 0;
    QString c15_convenio;
    QString c16_razaoSocialEmitente;
    QString c17_inscricaoEstadualEmitente;
    QString c18_enderecoEmitente;
    QString c19_municipioEmitente;
    QString c20_ufEnderecoEmitente;
    QString c21_cepEmitente;
    QString c22_telefoneEmitente;
    int c34_tipoIdentificacaoDestinatario = 0;
    QString c35_idContribuinteDestinatario;
    QString c36_inscricaoEstadualDestinatario;
    QString c37_razaoSocialDestinatario;
    QString c38_municipioDestinatario;
    TDateTime c33_dataPagamento = 0;
    TReferencia referencia;
    TCampoExtraCollection camposExtras;
    QString c42_identificadorGuia;
    TTipoGNRE tipoGNRE = tgSimples;
    Currency ValorFECP;
    Currency TotalFECP;
    Currency MultaICMS;
    Currency MultaFECP;
    Currency JurosICMS;
    Currency JurosFECP;
    Currency AtualMonetICMS;
    Currency AtualMonetFECP;
    QString numeroControle;  // layout 2.00 only
};
