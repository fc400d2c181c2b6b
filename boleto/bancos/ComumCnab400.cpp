/*
 * Holds the code tables and column rules that several bank classes call, as free functions that
 * keep no state of their own. For remittances it turns kinds, dates and invoices into fixed-width
 * text. For returns it checks line widths, then fills the title or the beneficiary reached through
 * its arguments. LerOcorrencia has to run before the motive readers, because they look texts up
 * under the occurrence kind it leaves on the title. Those readers ask the bank class for the text,
 * so a bank can answer from another table than kMotivos.
 */
#include "boleto/bancos/ComumCnab400.h"

#include "TDOZuCalcDigito.h"

#include <algorithm>

#include "Exception.h"
#include "TStringList.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBancoClass.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/cnab/TTabelaCodigosCnab.h"

using namespace UtilBancos;

namespace ComumCnab400 {

namespace {

// clang-format off
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa}, {"19", toRemessaCancelarInstrucaoProtesto},
    {"31", toRemessaOutrasOcorrencias},
};
// "01" has no row: registration exists as the fallback alone, in both directions. An unlisted code
// such as 7 therefore reads as toRemessaRegistrar, and writing that kind back gives "01", not
// "07".
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaRemessa{kRemessa, "01", toRemessaRegistrar};

// Texto is UTF-8 source text and has to leave through QString::fromUtf8; a Latin-1 conversion
// would break its accents.
struct TTexto {
    int Codigo;
    const char *Texto;
};
// Each text repeats its code in front, so the number and the prefix have to change together. Row
// order does not matter to the search, but a repeated code would hide the later row.
constexpr TTexto kOcorrencias[] = {
    {2, "02-Entrada Confirmada"}, {3, "03-Entrada Rejeitada"}, {6, "06-Liquidação normal"},
    {9, "09-Baixado Automaticamente via Arquivo"}, {10, "10-Baixado conforme instruções da Agência"},
    {11, "11-Em Ser - Arquivo de Títulos pendentes"}, {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"}, {14, "14-Vencimento Alterado"}, {15, "15-Liquidação em Cartório"},
    {16, "16-Titulo Pago em Cheque - Vinculado"}, {17, "17-Liquidação após baixa ou Título não registrado"},
    {18, "18-Acerto de Depositária"}, {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, "21-Acerto do Controle do Participante"}, {22, "22-Titulo com Pagamento Cancelado"},
    {23, "23-Entrada do Título em Cartório"}, {24, "24-Entrada rejeitada por CEP Irregular"},
    {27, "27-Baixa Rejeitada"}, {28, "28-Débito de tarifas/custas"}, {29, "29-Ocorrências do Sacado"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {31, "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"}, {32, "32-Instrução Rejeitada"},
    {33, "33-Confirmação Pedido Alteração Outros Dados"}, {34, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, "35-Desagendamento do débito automático"}, {38, "38-Liquidação de título não registrado - em dinheiro"},
    {40, "40-Estorno de Pagamento"}, {55, "55-Sustado Judicial"}, {68, "68-Acerto dos dados do rateio de Crédito"},
    {69, "69-Cancelamento dos dados do rateio"},
};

// Only the texts the banks' manuals give here; other codes answer the generic text.
constexpr TMotivo kMotivos[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, 1, "01-Código do Banco inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 88, "88-E-mail Sacado não lido no prazo 5 dias"},
    {toRetornoBaixadoInstAgencia, 0, "00-Baixado conforme instrucoes na agencia"},
    {toRetornoBaixadoInstAgencia, 14, "14-Titulo protestado"},
    {toRetornoBaixadoInstAgencia, 15, "15-Titulo excluido"},
    {toRetornoBaixadoInstAgencia, 16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {toRetornoBaixadoInstAgencia, 20, "20-Titulo baixado e transferido para desconto"},
    {toRetornoBaixadoViaArquivo, 0, "00-Ocorrencia aceita"},
    {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
    {toRetornoBaixaRejeitada, 4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
    {toRetornoBaixaRejeitada, 8, "08-Nosso numero invalido"},
    {toRetornoBaixaRejeitada, 10, "10-Carteira invalida"},
    {toRetornoBaixaRejeitada, 15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {toRetornoBaixaRejeitada, 40, "40-Titulo com ordem de protesto emitido"},
    {toRetornoBaixaRejeitada, 42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {toRetornoBaixaRejeitada, 60, "60-Movimento para titulo nao cadastrado"},
    {toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, 85, "85-Titulo com pagamento vinculado"},
    {toRetornoComandoRecusado, 28, "28-Código de desconto via Telebradesco inválido"},
    {toRetornoComandoRecusado, 94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {toRetornoDebitoTarifas, 2, "02-Tarifa de permanência título cadastrado"},
    {toRetornoDebitoTarifas, 55, "55-BIFAX"},
    {toRetornoDebitoTarifas, 85, "85-Sem uso"},
    {toRetornoDebitoTarifas, 100, "100-Arquivo Retorno Antecipado"},
    {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
    {toRetornoDesagendamentoDebitoAutomatico, 81, "81-Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, 82, "82-Tentativas esgotadas, pendente"},
    {toRetornoDesagendamentoDebitoAutomatico, 83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {toRetornoDesagendamentoDebitoAutomatico, 84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
    {toRetornoEntradaRejeitaCEPIrregular, 48, "48-CEP invalido"},
    {toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
    {toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
    {toRetornoLiquidado, 42, "42-Rateio nao efetuado"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, "00-Pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, "15-Pago com cheque"},
    {toRetornoLiquidadoEmCartorio, 0, "00-Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, 15, "15-Pago com cheque"},
    {toRetornoOcorrenciasDoSacado, 78, "78-Sacado alega que faturamento e indevido"},
    {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
    {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, 15, "15-Caracteristicas de Cobranca Imcompativeis"},
    {toRetornoRegistroConfirmado, 72, "72-Débito não agendado - Código de moeda diferente de R$"},
    {toRetornoRegistroRecusado, 2, "02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
    {toRetornoRegistroRecusado, 13, "Idetificacao da emissao do boleto invalida"},
    {toRetornoRegistroRecusado, 74, "Debito nao agendado - Conforme seu pedido titulo nao registrado"},
};
// clang-format on

// Two characters as a motive code, refused as StrToInt refuses what is no number; blanks are
// 0 where the bank leaves them.
int CodigoMotivo(QStringView ACampo, bool ABrancosZero)
{
    // The blank test comes first so that two blanks do not reach StrToInt. With ABrancosZero false
    // they do, and are refused like other text that is no number.
    if (ABrancosZero && ACampo.trimmed().isEmpty())
        return 0;
    // A field such as "A1" raises here instead of passing for motive 0, which LerMotivos treats as
    // no motive.
    return StrToInt(ACampo.toString());
}

}  // namespace

QString CodigoRemessa(TDOZuTipoOcorrencia ATipo) { return kTabelaRemessa.Codigo(ATipo); }

TDOZuTipoOcorrencia TipoRemessa(int ACodigo)
{
    // The table is keyed by two-character text, so 4 has to be looked up as "04".
    return ComDoisDigitos(ACodigo, [](QStringView ACodigo) { return kTabelaRemessa.Membro(ACodigo); });
}

QString DescricaoOcorrencia(int ACodigo)
{
    for (const TTexto &t : kOcorrencias)
        if (t.Codigo == ACodigo)
            return QString::fromUtf8(t.Texto);
    // Unlike TextoMotivo there is no generic text here, so a caller can test for empty and put its
    // own.
    return QString();
}

QString OutrosMotivos(int ACodigo, int ADigitos)
{
    // Motive 7 gives "07 - Outros Motivos" with two digits and "007 - Outros Motivos" with three.
    return PadLeft(QString::number(ACodigo), ADigitos, u'0') + QStringLiteral(" - Outros Motivos");
}

QString TextoMotivo(std::span<const TMotivo> AMotivos, TDOZuTipoOcorrencia ATipo, int ACodigo, int ADigitos)
{
    // Kind and number must both match, since one number has several meanings: in kMotivos, 15 is
    // "15-Titulo pago com cheque" under toRetornoLiquidado but "15-Titulo excluido" under
    // toRetornoBaixadoInstAgencia. The first matching row wins.
    for (const TMotivo &m : AMotivos)
        if (m.Tipo == ATipo && m.Codigo == ACodigo)
            return QString::fromUtf8(m.Texto);
    return OutrosMotivos(ACodigo, ADigitos);
}

QString MotivoRejeicao(TDOZuTipoOcorrencia ATipo, int ACodigo) { return TextoMotivo(kMotivos, ATipo, ACodigo, 2); }

QString CodigoEspecie(std::span<const TCodigoTexto<const char *>> AEspecies, const QString &AEspecie,
                      Qt::CaseSensitivity ACaixa)
{
    const QString lEspecie = AEspecie.trimmed();
    // Membro is what is searched and Codigo what is returned: with a row {"01", "DM"}, " DM "
    // gives "01".
    for (const TCodigoTexto<const char *> &e : AEspecies)
        if (lEspecie.compare(QLatin1StringView(e.Membro), ACaixa) == 0)
            return QString::fromLatin1(e.Codigo);
    // The untouched argument goes back, not the trimmed copy. A title that already holds a code
    // instead of a kind thus keeps it.
    return AEspecie;
}

QList<QStringList> GruposNFe400(const TDOZuTitulo &ATitulo, bool ACompletar)
{
    // Seven invoices give groups of 3, 3 and 1. A title without invoices gives an empty list, so a
    // caller looping over the groups writes no record.
    QList<QStringList> lGrupos;
    const TDOZuListadeNFes &lNotas = ATitulo.ListaDadosNFe();
    for (int i = 0; i < lNotas.Count(); i += 3) {
        QStringList lGrupo;
        for (int j = i; j < qMin(i + 3, lNotas.Count()); ++j) {
            const TDOZuDadosNFe &n = *lNotas.GetObject(j);
            // Cents without a separator: 1234.56 becomes "123456" and is later filled to
            // "0000000123456".
            const QString lValor = QString::number(Centavos(n.ValorNFe()));
            const QString lChave = SoDigitos(n.ChaveNFe());
            // rightJustified fills but does not cut, so a longer value would widen the slot and
            // push the columns after it. The check has to come before the slot is built.
            if (lValor.size() > 13 || lChave.size() > 44)
                throw EDOZuBoleto(QStringLiteral("Título %1: a NF-e %2 tem valor ou chave maior que o campo do registro 4.")
                                      .arg(ATitulo.NumeroDocumento(), n.NumNFe()));
            lGrupo << PadRight(n.NumNFe(), 15, u' ') + lValor.rightJustified(13, u'0') +
                      DataOuZeros(n.EmissaoNFe(), "ddmmyyyy") + lChave.rightJustified(44, u'0');
        }
        // Just the last group can be short. An empty slot keeps the 80 characters: 15 blanks for
        // the number, then 13 + 8 + 44 = 65 zeros for amount, date and key.
        while (ACompletar && lGrupo.size() < 3)
            lGrupo << QString(15, u' ') + QString(65, u'0');
        lGrupos << lGrupo;
    }
    return lGrupos;
}

void ConferirCedenteRetorno400(TContextoRetornoBoleto &c)
{
    // This check leaves out the first and the last line of the file, so the header's and trailer's
    // widths are not covered here.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    // Validation runs before the assignments below; after them the file's agency and account would
    // be compared with themselves. The document goes empty because this check is by agency and
    // account.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, QString(), false);
    if (c.Boleto.LeCedenteRetorno()) {
        TDOZuCedente &lCedente = c.Boleto.Cedente();
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetAgenciaDigito(c.AgenciaDigito);
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
        // The file names one agreement, and it fills both the assignor's code and the agreement.
        lCedente.SetCodigoCedente(c.Convenio);
        lCedente.SetConvenio(c.Convenio);
    }
}

void LerPix400(TDOZuTitulo *ATitulo, const QString &ALinha)
{
    // The location takes 77 columns and the transaction 35. Both are trimmed so that a field of
    // blanks counts as absent.
    const QString lURL = Trecho(ALinha, 29, 105).trimmed();
    const QString lTxId = Trecho(ALinha, 106, 140).trimmed();
    // ATitulo is tested because a record 4 may come before any detail has opened a title.
    if (ATitulo && !lURL.isEmpty() && !lTxId.isEmpty())
        ATitulo->QrCode().PIXQRCodeDinamico(lURL, lTxId, *ATitulo);
}

QString DataDesde2000(TDateTime AData)
{
    // With a two-digit year, a 1999 date would go out as year 99. 1 January 2000 itself is kept
    // and gives "010100".
    return AData < EncodeDate(2000, 1, 1) ? QStringLiteral("000000") : DataOuZeros(AData, "ddmmyy");
}

QString TipoSacado(const TDOZuTitulo &ATitulo, const char *AOutro)
{
    switch (ATitulo.Sacado().Pessoa()) {
    case pFisica: return QStringLiteral("01");
    case pJuridica: return QStringLiteral("02");
    default: return QString::fromLatin1(AOutro);
    }
}

QString DiasAte(TDateTime AVencimento, TDateTime AData)
{
    // DaysBetween counts whole days without a sign, so swapping the dates would give the same
    // text. Due on the 10th and paid on the 15th gives "05".
    return PadLeft(QString::number(DaysBetween(AVencimento, AData)), 2, u'0');
}

void LerOcorrencia(TContextoRetornoBoleto &c, const TLidoCnab &l)
{
    // The number stays in the context for later fields that depend on it, while the title gets the
    // kind through the bank's own table. A title must already be open.
    c.CodigoOcorrencia = int(l.Inteiro);
    c.Titulo->OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia));
}

void ConferirLinhasRetorno(const TStringList &ALinhas, int ATamanho)
{
    // The loop covers header and trailer too, which ConferenciaRetorno::ConferirTamanhoLinhas
    // skips, and lets empty lines pass, which that one refuses among the details.
    for (int i = 0; i < ALinhas.Count(); ++i) {
        const qsizetype lTamanho = ALinhas.Strings(i).size();
        if (lTamanho != 0 && lTamanho != ATamanho)
            throw EDOZuBoleto(QStringLiteral("Linha %1 do arquivo de retorno com %2 caracteres: o layout CNAB %3 exige %3.")
                                  .arg(i + 1)
                                  .arg(lTamanho)
                                  .arg(ATamanho));
    }
}

void LerMotivosSegmentoT(TDOZuBancoClass &ABanco, const QString &ALinha, TDOZuTitulo &ATitulo)
{
    // The fields start at 214, 216, 218, 220 and 222, two columns each. A blank one is skipped
    // without ending the loop, so a motive after a gap is still read.
    for (int lPosicao = 214; lPosicao <= 222; lPosicao += 2) {
        const QString lMotivo = Trecho(ALinha, lPosicao, lPosicao + 1);
        if (lMotivo.trimmed().isEmpty())
            continue;
        // Code and text are added as a pair, so the two lists stay aligned by index. "00" is not
        // blank and is added too.
        ATitulo.MotivoRejeicaoComando().Add(lMotivo);
        ATitulo.DescricaoMotivoRejeicaoComando().Add(
            ABanco.CodMotivoRejeicaoToDescricao(ATitulo.OcorrenciaOriginal().Tipo(), Inteiro(lMotivo)));
    }
}

void LerMotivos(TDOZuBancoClass &ABanco, const QString &ALinha, int ACodigo, TDOZuTitulo &ATitulo,
                std::span<const int> APrimeiroSempre, bool ABrancosZero)
{
    TStringList &lMotivos = ATitulo.MotivoRejeicaoComando();
    TStringList &lDescricoes = ATitulo.DescricaoMotivoRejeicaoComando();
    const TDOZuTipoOcorrencia lTipo = ATitulo.OcorrenciaOriginal().Tipo();
    // Occurrence 19 answers with one character instead of motives. The character is kept as read,
    // and whatever is not "A" gets the "D - Desprezado" text.
    if (ACodigo == 19) {
        const QString lAceite = Trecho(ALinha, 295, 295);
        lMotivos.Add(lAceite);
        lDescricoes.Add(lAceite == QLatin1StringView("A") ? QStringLiteral("A - Aceito") : QStringLiteral("D - Desprezado"));
        return;
    }
    const bool lPrimeiroSempre = std::find(APrimeiroSempre.begin(), APrimeiroSempre.end(), ACodigo) != APrimeiroSempre.end();
    for (int i = 0; i < 5; ++i) {
        // For i from 0 to 4 the fields are 319-320, 321-322, 323-324, 325-326 and 327-328.
        const QStringView lCampo = TrechoCnab(ALinha, 319 + 2 * i, 320 + 2 * i);
        // The conversion comes before any test, so a bad field raises even in a later position,
        // with the motives before it already on the title.
        const int lCodigo = CodigoMotivo(lCampo, ABrancosZero);
        const QString lTexto = lCampo.trimmed().isEmpty() ? QStringLiteral("00") : lCampo.toString();
        // "15" followed by four "00" adds just "15". If the first is "00" and the occurrence is in
        // APrimeiroSempre, "00" is added with the bank's text, because there it has a meaning of
        // its own, such as payment in cash.
        if (lCodigo != 0 || (i == 0 && lPrimeiroSempre)) {
            lMotivos.Add(lTexto);
            lDescricoes.Add(ABanco.CodMotivoRejeicaoToDescricao(lTipo, lCodigo));
        } else if (i == 0) {
            // The first position thus leaves at least one entry in both lists. Later nonzero
            // fields can still follow this one.
            lMotivos.Add(QStringLiteral("00"));
            lDescricoes.Add(QStringLiteral("Sem Motivo"));
        }
    }
}

QString DigitoModulo10(TDOZuCalcDigito &AModulo, const QString &ADocumento)
{
    // The caller's calculator may hold another rule from an earlier use, so formula and weights
    // are set again on each call, before Calcular. The current weight starts at 2, which falls on
    // the rightmost digit.
    AModulo.SetFormulaDigito(frModulo10);
    AModulo.SetMultiplicadorInicial(2);
    AModulo.SetMultiplicadorFinal(1);
    AModulo.SetMultiplicadorAtual(2);
    AModulo.SetDocumento(ADocumento);
    AModulo.Calcular();
    return QString::number(AModulo.DigitoFinal());
}

}  // namespace ComumCnab400
