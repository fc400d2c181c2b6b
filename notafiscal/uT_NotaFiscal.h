#pragma once
#include <QString>
#include <QStringList>

// The codes of the invoice and its items and the texts their coded fields show
// and accept.

enum TNotaFiscalStatus {
    NtSt_Aguardando = 0,
    NtSt_Impresso = 1,
    NtSt_Cancelada = 2,
    NtSt_Inutilizada = 3,
    NtSt_Denegado = 4,
    NtSt_NaoConfirmado = 5,
    NtSt_ContingenciaNaoEnviada = 6
};

// The stored model codes the rules name.
enum TNotaFiscalModelo {
    NFMod_Nota_Fiscal = 0,
    NFMod_Nota_Fiscal_Eletronica = 24,
    NFMod_Cupom_Fiscal = 26,
    NFMod_Cupom_Fiscal_Eletronico = 32,
    NFMod_Nota_Fiscal_Eletronica_Consumidor_Final = 33
};

// The groups of models an invoice search offers.
enum TModeloNota {
    ModNt_NF,
    ModNt_NFCe,
    ModNt_CupomFiscalEletronico,
    ModNt_Cupom,
    ModNt_Outros,
    ModNt_Todos,
    ModNt_NotaFiscalConsumidor
};

enum TNotaFiscalInformacoesAdicionais {
    TNfInfrmcAdcns_Nenhum = 0,
    TNfInfrmcAdcns_VeiculosNovos = 1,
    TNfInfrmcAdcns_Medicamentos = 2,
    TNfInfrmcAdcns_Armamentos = 3,
    TNfInfrmcAdcns_Combustiveis = 4,
    TNfInfrmcAdcns_PapelImune = 5,
    TNfInfrmcAdcns_Exportacao = 6
};

namespace NotaFiscalTextos {
const QStringList &Status();
// "01 - Nota Fiscal" ... by stored code; ModeloCodigo the two-character official code.
const QStringList &Modelo();
QString ModeloCodigo(int pModelo);
// "55 - Nota Fiscal / NFe" ... by TModeloNota.
const QStringList &ModeloNota();
// The condition a group puts on the model column, empty for ModNt_Todos.
QString CondicaoModeloNota(TModeloNota pGrupo, const QString &pColuna);
const QStringList &EmissaoTipo();
const QStringList &EmissaoFinalidade();
const QStringList &FormaEmissao();
const QStringList &FormaEmissaoStatus();
const QStringList &CalculoTipo();
const QStringList &OperacaoFinalidade();
const QStringList &IndicacaoPresenca();
// The NF-e presence code of a stored one (5 is "9").
int IndicacaoPresencaNFe(int pCodigo);
const QStringList &DestinoOperacao();
const QStringList &CodAntecipacaoST();
const QStringList &NotaCreditoTipo();
const QStringList &EnderecoEntrega();
const QStringList &SatModelo();
// Items.
const QStringList &IndEscalaTipo();
const QStringList &IssTipo();
const QStringList &SubsTribTipo();
const QStringList &CreditoPresumidoTipo();
const QStringList &IcmsTipoDiferimento();

// The entry at pCodigo, empty outside the list.
QString Texto(const QStringList &pLista, int pCodigo);
// The code of the first entry equal to pTexto, -1 when none is.
int Codigo(const QStringList &pLista, const QString &pTexto);
}
