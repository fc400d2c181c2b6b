#pragma once
#include "dfe/gnre/TResultLoteGNRE.h"

// One guide as the authority returned it, ready to be printed: a result line of layout
// 1.00 or one 2.00 guide XML, with municipality names and the amounts by tax.
class TGNRERetorno {
public:
    int Identificador = 0;
    int SequencialGuia = 0;
    QString SituacaoGuia;
    QString UFFavorecida;
    int CodReceita = 0;
    int TipoDocEmitente = 0;  // 1 CPF, 2 CNPJ, 3 other
    QString DocEmitente;
    QString RazaoSocialEmitente;
    QString EnderecoEmitente;
    QString MunicipioEmitente;
    QString MunicipioEmitenteNome;
    QString UFEmitente;
    QString CEPEmitente;
    QString TelefoneEmitente;
    int TipoDocDestinatario = 0;
    QString DocDestinatario;
    QString MunicipioDestinatario;
    QString MunicipioDestinatarioNome;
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
    Currency ValorFCP;  // code 22
    Currency AtualizacaoMonetaria;
    Currency AtualizacaoMonetariaFCP;
    Currency Juros;
    Currency JurosFCP;
    Currency Multa;
    Currency MultaFCP;
    QString RepresentacaoNumerica;
    QString CodigoBarras;
    int QtdeVias = 0;
    QString NumeroControle;
    QString IdentificadorGuia;
    int GuiaGeradaContingencia = 0;
    QString Reservado;
    TInfoCabec InfoCabec;
    QString tipoGnre;
    Currency ValorICMS;  // code 21
    Currency AtualMonetFECP, TotalFECP, JurosFECPGuia, MultaFECPGuia, AtualMonetICMS, JurosICMS, MultaICMS;
    Currency ValorFECP;  // code 12
    Currency ValorPrincICMS;  // code 11
    Currency valorGNRE;
    QString qrcodePayload;
    const TDadosPagamento &dadosPagamento() const { return FDadosPagamento; }
    TDadosPagamento &DadosPagamento() { return FDadosPagamento; }

private:
    TDadosPagamento FDadosPagamento;
};
