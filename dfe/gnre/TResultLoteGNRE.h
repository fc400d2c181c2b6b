#pragma once
#include "Currency.h"
#include "DOZuDFeTipos.h"
#include "dfe/gnre/DOZuGNREConversao.h"
#include "DateUtils.h"
#include "dznLeitor.h"
#include "dfe/nfe/model/TDOZuCollection.h"

// The result service's answer: the batch's processing status and, per guide, the issued
// guide or its rejection reasons. Layout 1.00 carries the guides as fixed-width lines in
// "resultado"; 2.00 as XML groups. Document kinds here read 1 = CPF, 2 = CNPJ.

class TInfoCabec {
public:
    int TipoIdentificadoSolicitante = 0;
    QString IdentificadorSolicitante;
    QString NumeroProtocoloLote;
    int Ambiente = 0;
};

class TRejeicaoGuiaCollectionItem {
public:
    int Identificador = 0;
    int SequencialGuia = 0;
    QString NomeCampo;
    int CodMotivoRejeicao = 0;
    QString DescMotivoRejeicao;
};
using TRejeicaoGuiaCollection = TDOZuCollection<TRejeicaoGuiaCollectionItem>;

class TDadosPagamento {
public:
    TDateTime data = 0;
    QString autenticacao, banco, agencia, txId, e2eId, pspPagador;
};

class TGuiaCollectionItem {
public:
    int Identificador = 0;
    int SequencialGuia = 0;
    QString SituacaoGuia;
    QString UFFavorecida;
    int CodReceita = 0;
    int TipoDocEmitente = 0;
    QString DocEmitente;
    QString RazaoSocialEmitente;
    QString EnderecoEmitente;
    QString MunicipioEmitente;
    QString UFEmitente;
    QString CEPEmitente;
    QString TelefoneEmitente;
    int TipoDocDestinatario = 0;
    QString DocDestinatario;
    QString MunicipioDestinatario;
    QString Produto;
    QString NumDocOrigem;
    QString Convenio;
    QString InfoComplementares;
    QString DataVencimento;
    QString DataLimitePagamento;
    QString PeriodoReferencia;
    QString MesAnoReferencia;
    int Parcela = 0;
    Currency ValorPrincipal;
    Currency AtualizacaoMonetaria;
    Currency Juros;
    Currency Multa;
    Currency AtualizacaoMonetariaFCP;
    Currency JurosFCP;
    Currency MultaFCP;
    Currency ValorFCP;  // code 22
    QString RepresentacaoNumerica;
    QString CodigoBarras;
    int QtdeVias = 0;
    QString NumeroControle;
    QString IdentificadorGuia;
    int GuiaGeradaContingencia = 0;
    QString Reservado;
    QString tipoGnre;
    Currency ValorICMS;  // code 21
    TVersaoGNRE Versao = ve100;
    QString XML;
    QString NomeArq;
    QString TXT;
    Currency ValorFECP;  // code 12
    QString qrcodePayload;
    const TDadosPagamento &dadosPagamento() const { return FDadosPagamento; }
    TDadosPagamento &DadosPagamento() { return FDadosPagamento; }

private:
    TDadosPagamento FDadosPagamento;
};
using TGuiaCollection = TDOZuCollection<TGuiaCollectionItem>;

class TTResultLote_GNRE {
public:
    // Appends to the lists; a reader serves one answer. A version 1 line too short for a
    // numeric position, or holding no number there, raises naming the line and position.
    bool LerXml();

    TLeitor &Leitor() { return FLeitor; }
    TDOZuTipoAmbiente ambiente = taProducao;
    QString numeroRecibo;
    int codigo = 0;
    QString descricao;
    QString resultado;
    TInfoCabec resInfoCabec;
    TGuiaCollection resGuia;
    TRejeicaoGuiaCollection resRejeicaoGuia;
    QString pdfGuias;

private:
    void LerLinhas();
    bool LerGuias2();

    TLeitor FLeitor;
};

// Money of a result line: whole cents over the field's digits.
Currency CentavosParaValor(qint64 ACentavos);
