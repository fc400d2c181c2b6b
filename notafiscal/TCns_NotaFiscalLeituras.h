#pragma once
#include <QStringList>

// Small reads of the invoice screens.

// The registered observations of a kind (OBSERVACAO.TIPO), each as "ID - DESCRICAO", by id.
QStringList ObservacoesDoTipo(int pTipo);

#include <QList>

#include "uT_ConfiguracaoTipos.h"

// The order-type kinds an invoice may take: the sale kind alone, or every kind
// but 5; never those of the SINTEGRA model 20. Empty when they cannot be read.
QList<TTipoPedidoTipo> TiposDePedidoDaNota(bool pSomenteVenda);

#include "DateUtils.h"
#include "Variant.h"

// An invoice dated in a month whose fiscal closing was generated (FISCAL_FECHAMENTO)
// is refused: sales and purchase returns by their emission, the rest by entry or
// exit. pEmissao and pSaida are the first days of their months; 0 when not dated.
void ExigirPeriodoFiscalAberto(const Variant &pEmpresa, const Variant &pTipoPedido, TDateTime pEmissao,
                               TDateTime pSaida);

#include <QHash>

class TAbsDataBase;

// The product's detailing row (PRODUTO_DETALHAMENTO), every column by its
// upper-case name; empty when the product has none.
QHash<QString, Variant> DetalhamentoDoProduto(TAbsDataBase *pBase, qint32 pProduto);

// The invoice has an NF-e row; *pProducao (when given) is false only for a row
// stored with the homologation environment (AMBIENTE 1).
bool NotaPossuiNFe(qint32 pNota, bool *pProducao = nullptr);
// The stored model (MODELO_DOC_FISCAL) of an invoice; -1 when there is none.
int ModeloDaNota(qint32 pNota);
// The one order type of a kind (TIPO_PEDIDO.TIPO); 0 when there are none or several.
qint32 TipoPedidoUnicoDoTipo(int pTipo);
// The till's order type (PARAMETROS.FK_PDV_TIPO_PEDIDO), else the first sale type; 0 when none.
qint32 TipoPedidoDoCaixa();
// Some order of the kind pTipo meets the search filter pFiltro (over PEDIDO Ped and
// TIPO_PEDIDO TpPed, built by the filter builders).
bool ExistePedidoDoTipo(int pTipo, const QString &pFiltro);
// Receivables may be generated for the invoice: it has no account but
// pContaSubstituida, and its order pPedido (0 for none) was not paid at the till.
bool NotaPodeGerarFinanceiro(qint32 pNota, qint32 pContaSubstituida, qint32 pPedido);
// An own NF-e or NFC-e awaiting print, or printed without a stored document: the
// invoices the item split works on.
bool NotaDivisivel(qint32 pNota);
// An order of the sale kind is billed only at the billing release of the sales
// process, when its company controls the process; refused with the system's texts.
void ExigirProcessoDeFaturamento(qint32 pPedido, int pTipo);

// The ICMS situation codes of the registry (SITUACAO_TRIB), as the invoice items hold them.
QStringList CodigosSituacaoTributaria(TAbsDataBase *pBase);
// The company is of the Simples Nacional (REGIME_APURACAO_ICMS 2) or MEI (4).
bool EmpresaDoSimples(TAbsDataBase *pBase, const Variant &pEmpresa);
// The invoice's first stored access key; empty when it has none (or "0").
QString ChaveDeAcessoDaNota(TAbsDataBase *pBase, qint32 pNota);

#include <QPair>

// Catalogue rows as {ID, text}, in the order read: the units by their SIGLA and
// the IPI classification codes as "CODIGO - DESCRICAO", the description cut at
// pLargura characters.
QList<QPair<QString, QString>> UnidadesDaNota(TAbsDataBase *pBase);
QList<QPair<QString, QString>> EnquadramentosIPI(TAbsDataBase *pBase, int pLargura);

// The party is marked as a customer (CHK_CLIENTE 'S'), and as a legal entity (FISICA_JURIDICA 'J').
bool CadastroCliente(const Variant &pCadastro);
bool CadastroPessoaJuridica(const Variant &pCadastro);
// Where customers need approval, a customer rejected (1) or only pre-registered (2) is
// refused: "Cliente não aprovado!".
void ExigirClienteAprovado(const Variant &pCadastro);
// A registered observation has the ID.
bool ObservacaoExiste(qint32 pObservacao);
// A numbered NF-e (model 24, NRO_NOTA above 0), and the corporate name of an invoice's party.
bool NotaEletronicaNumerada(qint32 pNota);
QString RazaoSocialDaNota(qint32 pNota);
// The first sales-return order type (kind 2) that prints its invoice; 0 when none.
qint32 TipoPedidoDevolucaoPropria();

// Search filters (over the invoice search's NT and the party search's Cad): own printed
// invoices of models 1/1A and 2 and any NF-e, NFC-e or CF-e with a stored document; a
// company's entry invoices that carry an NF-e; the suppliers of an import (legal
// persons with an address abroad).
QString FiltroNotasReferenciaveis();
QString FiltroEntradasComNFe(qint32 pEmpresa);
QString FiltroFornecedoresEstrangeiros();
