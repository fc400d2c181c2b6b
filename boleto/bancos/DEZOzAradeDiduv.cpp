/*
 * Writes and reads the CNAB 400 and CNAB 240 files of bank 422 and builds the number, digit and
 * barcode fields of its titles. A remittance starts with the header call, which clears the running
 * totals in FRemessa. Each title then works out its derived fields in FValores before its records
 * are rendered from the layout, and adds to those totals; the trailer comes last. A return has its
 * line widths checked first, then the base class reads it with the column tables given by
 * RetornoCnab400 or RetornoCnab240. Those tables fill a shared context and the current title, and
 * the header functions use the context to check or fill the assignor.
 */
#include "boleto/bancos/DEZOzAradeDiduv.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/cnab/TTabelaCodigosCnab.h"

using namespace UtilBancos;

namespace {

// Joins records inside one returned string. It goes between records, not after the last one.
const QString kQuebra = QStringLiteral("\r\n");

// clang-format off
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-ENTRADA CONFIRMADA"},
    {"03", toRetornoRegistroRecusado, "03-ENTRADA REJEITADA"},
    {"04", toRetornoTransferenciaCarteiraEntrada, "04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {"05", toRetornoTransferenciaCarteiraBaixa, "05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {"06", toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
    {"07", toRetornoLiquidadoParcialmente, "07-LIQUIDAÇÃO PARCIAL"},
    {"09", toRetornoBaixaAutomatica, "09-BAIXADO AUTOMATICAMENTE"},
    {"10", toRetornoBaixadoInstAgencia, "10-BAIXADO CONFORME INSTRUÇÕES"},
    {"11", toRetornoTituloEmSer, "11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {"12", toRetornoAbatimentoConcedido, "12-ABATIMENTO CONCEDIDO"},
    {"13", toRetornoAbatimentoCancelado, "13-ABATIMENTO CANCELADO"},
    {"14", toRetornoVencimentoAlterado, "14-VENCIMENTO ALTERADO"},
    {"15", toRetornoLiquidadoEmCartorio, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {"16", toRetornoBaixadoFrancoPagamento, "16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {"17", toRetornoEntradaBorderoManual, "17-ENTRADA POR BORDERO MANUAL"},
    {"18", toRetornoAlteracaoUsoCedente, "18-ALTERACAO DE USO DO CEDENTE"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {"21", toRetornoTransferenciaCedente, "21-TRANSFERÊNCIA DE CEDENTE"},
    {"23", toRetornoEncaminhadoACartorio, "23-TÍTULO ENVIADO A CARTÓRIO"},
    {"40", toRetornoBaixaPorProtesto, "40-BAIXA DE TÍTULO PROTESTADO"},
    {"41", toRetornoLiquidadoAposBaixaOuNaoRegistro, "41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {"42", toRetornoRetiradoDeCartorio, "42-TÍTULO RETIRADO DO CARTÓRIO"},
    {"43", toRetornoDespesaCartorio, "43-DESPESA DE CARTÓRIO"},
    {"44", toRetornoDebitoDiretoAutorizado, "44-ACEITE DO TÍTULO DDA PELO SACADO"},
    {"45", toRetornoDebitoDiretoNaoAutorizado, "45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
    {"51", toRetornoRecebimentoInstrucaoAlterarValorTitulo, "51-VALOR DO TÍTULO ALTERADO"},
    {"52", toRetornoAlteracaoDataEmissao, "52-ACERTO DE DATA DE EMISSAO"},
    {"53", toRetornoAlteracaoEspecie, "53-ACERTO DE COD ESPECIE DOCTO"},
    {"54", toRetornoAlteracaoSeuNumero, "54-ALTERACAO DE SEU NUMERO"},
    {"60", toRetornoEqualizacaoVendor, "60-EQUALIZACAO VENDOR"},
    {"77", toRetornoRecebimentoInstrucaoAlterarJuros, "77-ALT. INSTR. COBR. - JUROS"},
};
// The two fallbacks differ: a kind without a row is written as "02", while a code without a row is
// read as toRetornoOutrasOcorrencias. Reading an unknown code and writing its kind back therefore
// does not return the same code.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "02", toRetornoOutrasOcorrencias};

constexpr TCodigoTexto<TDOZuTipoOcorrencia> kMovimentos400[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarExclusivoCliente},
    {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar}, {"10", toRemessaNaoProtestar},
    {"11", toRemessaNaoCobrarJurosMora}, {"16", toRemessaCobrarJurosMora}, {"31", toRemessaAlterarValorTitulo},
};
// Registration has no row of its own and comes from the fallback, so an unlisted kind is also sent
// as "01".
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaMovimentos400{kMovimentos400, "01", toRemessaRegistrar};
// Kept apart from the CNAB 400 table because the same number asks for different things: "10" is
// toRemessaNaoProtestar there and toRemessaConcederDesconto here, and "31" changes the title's
// value there but other data here.
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kMovimentos240[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarControleParticipante},
    {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar}, {"10", toRemessaConcederDesconto},
    {"11", toRemessaCancelarDesconto}, {"18", toRemessaCancelarInstrucaoProtesto}, {"31", toRemessaAlterarOutrosDados},
    {"98", toRemessaNaoProtestar},
};
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaMovimentos240{kMovimentos240, "01", toRemessaRegistrar};

// Only the texts the bank's manual gives here; other motives answer the generic text.
constexpr ComumCnab400::TMotivo kMotivos[] = {
    {toRetornoRegistroRecusado, 1, "001-MOEDA INVÁLIDA"},
    {toRetornoRegistroRecusado, 4, "004-TIPO DE IOF. INVÁLIDO PARA CPBRANÇA DE SEGUROS"},
    {toRetornoRegistroRecusado, 8, "008-VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO"},
    {toRetornoRegistroRecusado, 11, "011-NOSSO NÚMERO FORA DA FAIXA"},
    {toRetornoRegistroRecusado, 12, "012-CEP DE CIDADE INEXISTENTE"},
    {toRetornoRegistroRecusado, 13, "013 - CEP FORA DE FAIXA DA CIDADE"},
    {toRetornoRegistroRecusado, 14, "014 - UF INVALIDO PARA CEP DA CIDADE"},
    {toRetornoRegistroRecusado, 16, "016 - CEP NÃO CONSTA NA TABELA SAFRA"},
    {toRetornoRegistroRecusado, 28, "028 - NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {toRetornoRegistroRecusado, 29, "029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
    {toRetornoRegistroRecusado, 42, "042 - ESPÉCIE DE TÍTULO INVÁLIDO"},
    {toRetornoRegistroRecusado, 50, "050 - ABATIMENTO COM VALOR PARA OPERAÇÃO \"01\" (Entrada de Título)"},
    {toRetornoRegistroRecusado, 57, "057 - CLIENTE BLOQUEADO (quando operação de desconto e cliente sem número; de borderô disponível)"},
    {toRetornoRegistroRecusado, 63, "063 - Carteira inválida para Cobrança Direta"},
    {toRetornoRegistroRecusado, 65, "065 - OPERAÇÃO / Título JÁ EXISTENTE"},
    {toRetornoRegistroRecusado, 74, "074 - TÍTULO FORA DE SEQÜÊNCIA"},
    {toRetornoRegistroRecusado, 80, "080 - TÍTULO JÁ Baixado"},
    {toRetornoRegistroRecusado, 86, "086 - ABATIMENTO MAIOR QUE VALOR DO TÍTULO"},
    {toRetornoRegistroRecusado, 88, "088 - TÍTULO RECUSADO COMO GARANTIA (Sacado / Novo / Exclusivo Alçada comitê)"},
    {toRetornoRegistroRecusado, 99, "099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"},
    {toRetornoRegistroRecusado, 115, "115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
};

// Besides translating, these rows are the list of codes DefineEspecieDoc accepts under CNAB 240,
// so removing one makes titles of that kind fail.
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"02", "DM"}, {"04", "DS"}, {"12", "NP"}, {"13", "NR"}, {"17", "RC"}, {"20", "AP"}, {"97", "CH"}, {"98", "ND"},
};
// The numbers do not carry over between layouts: "02" is NP here and DM in the CNAB 240 table.
constexpr TCodigoTexto<const char *> kEspecies400[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"05", "RC"}, {"09", "DS"},
};
// clang-format on

}  // namespace

DEZOzAradeDiduv::DEZOzAradeDiduv(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // These values describe the bank to the base class. The widths of 5, 8, 1 and 9 match the
    // fields this class builds and reads, so a change here has to go with the padding below and
    // the return columns.
    fpDigito = 7;
    fpNome = QStringLiteral("Banco Safra");
    fpNumero = 422;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 1;
    fpTamanhoMaximoNossoNum = 9;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

// Any layout other than c240 counts as CNAB 400. The setting is read at each call, so it must not
// change between a file's header and its trailer.
bool DEZOzAradeDiduv::Cnab240() const { return Boleto().LayoutRemessa() == c240; }

// --- numbers

QString DEZOzAradeDiduv::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The calculator is a member shared between calculations, so the standard weights are restored
    // before the document is set.
    fpModulo.CalculoPadrao();
    fpModulo.SetDocumento(ATitulo.NossoNumero());
    fpModulo.Calcular();
    // A sum that divides by 11 gives 1, not the 0 of the plain rule.
    return fpModulo.ModuloFinal() == 0 ? QStringLiteral("1") : QString::number(fpModulo.DigitoFinal());
}

QString DEZOzAradeDiduv::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // right(9) keeps the last nine characters of a longer number, and a shorter one is filled:
    // "1234" becomes "000001234". The barcode field reuses this result, so both show the same
    // number.
    return PadLeft(ATitulo.NossoNumero().right(9), 9, u'0');
}

QString DEZOzAradeDiduv::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    // Agency "123", account "45678" and digit "9" print as "00123 / 000456789": the account digit
    // follows the account without a separator.
    return PadLeft(lCedente.Agencia().right(5), 5, u'0') + QStringLiteral(" / ") + PadLeft(lCedente.Conta(), 8, u'0') +
           PadLeft(lCedente.ContaDigito(), 1, u'0');
}

QString DEZOzAradeDiduv::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // The parts add up to the barcode's 25 free positions: 1 + 5 + 8 + 1 + 9 + 1. Agency "123",
    // account "45678", digit "9" and number "1234" give "7", "00123", "00045678", "9", "000001234"
    // and "2", joined in this order. A part of another width would shift those after it.
    return u'7' + PadLeft(lCedente.Agencia().right(5), 5, u'0') + PadLeft(lCedente.Conta(), 8, u'0').trimmed() +
           PadLeft(lCedente.ContaDigito(), 1, u'0') + MontarCampoNossoNumero(ATitulo) + u'2';
}

QString DEZOzAradeDiduv::DefineEspecieDoc(const TDOZuTitulo &ATitulo)
{
    const QString lEspecie = ATitulo.EspecieDoc();
    // CNAB 400 is lenient: a kind without a row goes into the record as the title holds it.
    if (!Cnab240())
        return ComumCnab400::CodigoEspecie(kEspecies400, lEspecie);
    const QString lCodigo = ComumCnab400::CodigoEspecie(kEspecies240, lEspecie);
    // CodigoEspecie hands an unknown kind back unchanged, so its result has to be checked against
    // the codes. "DM" becomes "02" and passes, a title already holding "02" passes as it is, and
    // "XX" is refused.
    for (const TCodigoTexto<const char *> &e : kEspecies240)
        if (lCodigo == QLatin1StringView(e.Codigo))
            return lCodigo;
    throw Exception(QStringLiteral("Espécie de documento informada incorretamente!"));
}

// --- code tables

TDOZuTipoOcorrencia DEZOzAradeDiduv::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The number is looked up as two-character text, so 6 finds the row "06".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabelaOcorrencias.Membro(ACodigo); });
}

QString DEZOzAradeDiduv::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString DEZOzAradeDiduv::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Texts are stored by code, so the kind is turned into its code first and that is brought to
    // two digits: toRetornoLiquidado gives "06" and then "06-LIQUIDAÇÃO NORMAL".
    return kTabelaOcorrencias.Texto(PadLeft(QString::number(Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia))), 2, u'0'));
}

QString DEZOzAradeDiduv::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // The motives in the table belong to refused entries, so other kinds answer empty instead of
    // the generic text.
    if (ATipoOcorrencia != toRetornoRegistroRecusado)
        return QString();
    // Three digits match the three-column motive field of the CNAB 400 detail: a motive 2 without
    // a row gives "002 - Outros Motivos".
    return ComumCnab400::TextoMotivo(kMotivos, ATipoOcorrencia, ACodMotivo, 3);
}

TDOZuTipoOcorrencia DEZOzAradeDiduv::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabelaMovimentos400.Membro(ACodigo); });
}

QString DEZOzAradeDiduv::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The layout decides the table, because the two give different codes for some kinds:
    // toRemessaNaoProtestar is "10" in CNAB 400 and "98" in CNAB 240.
    return Cnab240() ? kTabelaMovimentos240.Codigo(ATipoOcorrencia) : kTabelaMovimentos400.Codigo(ATipoOcorrencia);
}

// --- CNAB 400 remittance

void DEZOzAradeDiduv::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    // Clearing comes first, so a second file made with the same object does not inherit totals.
    // The number is set after it, since the reset would erase it, and before the base class writes
    // the header.
    FRemessa = TRemessa();
    FRemessa.NumeroRemessa = ANumeroRemessa;
    TDOZuBancoClass::GerarRegistroHeader400(ANumeroRemessa, ARemessa);
}

void DEZOzAradeDiduv::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // The fields are built aside and moved into FValores when complete, so an exception halfway
    // leaves no mix of two titles there.
    TValores v;
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = DefineEspecieDoc(ATitulo);
    const double M = ATitulo.PercentualMulta();
    const auto lDezesseis = [](const QString &AInstrucao) { return AInstrucao.left(2) == QLatin1StringView("16"); };
    // One 13-character field holds either the penalty or the abatement. The penalty needs a
    // registration, a percentage above zero and an instruction starting with "16". A penalty of 2%
    // from 5 March 2024 gives "050324", "0200" and "000". Otherwise an abatement of 10.50 gives
    // "0000000001050".
    if (v.Movimento == QLatin1StringView("01") && M > 0 && (lDezesseis(ATitulo.Instrucao1()) || lDezesseis(ATitulo.Instrucao2())))
        v.BlocoMulta = DataOuZeros(ATitulo.DataMulta(), "ddmmyy") + PadLeft(QString::number(Centavos(M)), 4, u'0') +
                       QStringLiteral("000");
    else
        v.BlocoMulta = PadLeft(QString::number(Centavos(ATitulo.ValorAbatimento().ToDouble())), 13, u'0');
    // This must come before MontarRegistro, since the context built next carries this object and
    // its current values into the rendering.
    FValores = std::move(v);
    TContextoBoleto c(*this, &ATitulo);
    // The count is taken before the new record is added: with just the header in the list it is 1.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    // The totals grow after the record has been built and added, so a title whose record fails is
    // not counted.
    FRemessa.Total400 = FRemessa.Total400 + ATitulo.ValorDocumento();
    ++FRemessa.Quantidade400;
}

void DEZOzAradeDiduv::GerarRegistroTrailler400(TStringList &ARemessa) { TDOZuBancoClass::GerarRegistroTrailler400(ARemessa); }

// --- CNAB 240 remittance

QString DEZOzAradeDiduv::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Starts a new file: totals and segment sequence go back to their initial values before the
    // number is stored.
    FRemessa = TRemessa();
    FRemessa.NumeroRemessa = ANumeroRemessa;
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    // File header and batch header come back as one string, so the caller adds a single item that
    // holds two records.
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderArquivo), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderLote), c);
}

// Gives the running total and, through ACodigo, the record's code for the same characteristic.
// Choosing both in one place keeps a title from being written under one kind of collection and
// summed under another. The reference points into FRemessa, so changes through it stay.
DEZOzAradeDiduv::TCobranca &DEZOzAradeDiduv::CobrancaDe(TDOZuCaracTitulo ACaracteristica, QString &ACodigo)
{
    switch (ACaracteristica) {
    case tcVinculada: ACodigo = QStringLiteral("5"); return FRemessa.Vinculada;
    case tcCaucionada: ACodigo = QStringLiteral("3"); return FRemessa.Caucionada;
    case tcDescontada: ACodigo = QStringLiteral("4"); return FRemessa.Descontada;
    // The batch has no count for the other characteristics: they go as simple collection.
    default: ACodigo = QStringLiteral("1"); return FRemessa.Simples;
    }
}

// Returns the title's segments as one string: P, Q and R for a registration, P alone for other
// movements. It works in three stages: derive the fields, count the title, then render.
QString DEZOzAradeDiduv::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TValores v;
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = DefineEspecieDoc(ATitulo);  // refuses before anything is counted
    // The characteristic comes from the assignor, not from the title, so titles written under the
    // same setting share one total.
    TCobranca &lCobranca = CobrancaDe(Boleto().Cedente().CaracTitulo(), v.Caracteristica);
    ++lCobranca.Quantidade;
    lCobranca.Valor = lCobranca.Valor + ATitulo.ValorDocumento();
    // The protest code as the record writes it; the title keeps its own instruction.
    const QString I1 = ATitulo.Instrucao1();
    // Protest needs both a date and a positive number of days; with one of them missing the record
    // says no protest.
    if (ATitulo.DataProtesto() != 0 && ATitulo.DiasDeProtesto() > 0) {
        // The length test refuses two-character forms: "01" reads as 1, which is in the list, but
        // would not fit a one-character code. It then falls back on the kind of days, "2" for
        // working days and "1" otherwise.
        const bool lAceito = Um(Inteiro(I1), {1, 2, 4, 5, 8, 9}) && I1.size() == 1;
        v.Protesto = lAceito ? I1 : ATitulo.TipoDiasProtesto() == diUteis ? QStringLiteral("2") : QStringLiteral("1");
        v.DiasProtesto = PadLeft(QString::number(ATitulo.DiasDeProtesto()), 2, u'0');
    } else {
        // Code "3" goes with zero days, whatever instruction the title holds.
        v.Protesto = QStringLiteral("3");
        v.DiasProtesto = QStringLiteral("00");
    }
    // Without an interest amount the code is "3" even if the title names another. With an amount,
    // the title's own code is used, or "1" when it has none.
    if (ATitulo.ValorMoraJuros() > 0)
        v.CodigoJuros = ATitulo.CodigoMora().isEmpty() ? QStringLiteral("1") : ATitulo.CodigoMora();
    else
        v.CodigoJuros = QStringLiteral("3");
    // Under code "2" the value is taken from the text of DefineValorMoraJuros and read back as a
    // whole number. Under other codes it is the amount in cents, so 1.25 gives 125.
    v.ValorJuros = v.CodigoJuros == QLatin1StringView("2") ? LerInteiroCnab(DefineValorMoraJuros(15, ATitulo), 0)
                                                          : Centavos(ATitulo.ValorMoraJuros());
    FValores = std::move(v);

    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    // Segments are numbered through the batch, not per title, so the count is lent to this context
    // and taken back after rendering. Without that, the next title would start again from the same
    // number.
    c.SegmentosLote = FRemessa.Sequencia;
    const bool lRegistro = FValores.Movimento == QLatin1StringView("01");
    QString lTexto;
    // Room for one or three records of 240 characters plus a line break, to avoid growing the
    // string; it does not affect the content.
    lTexto.reserve((lRegistro ? 3 : 1) * (240 + 2));
    AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoP), c, lTexto);
    // Segments Q and R go out with a new registration alone. The line break is added before each
    // of them, so the string does not end in one.
    if (lRegistro) {
        lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoQ), c, lTexto);
        lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoR), c, lTexto);
    }
    // Stored after the last segment, so a failure while rendering leaves the sequence where it
    // was.
    FRemessa.Sequencia = c.SegmentosLote;
    return lTexto;
}

QString DEZOzAradeDiduv::GerarRegistroTrailler240(TStringList &)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // The context has no title, because the trailers close the batch and the file. They must come
    // after the last title.
    TContextoBoleto c(*this);
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    // The batch trailer comes before the file trailer, mirroring the order in which
    // GerarRegistroHeader240 opens the two.
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerLote), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerArquivo), c);
}

// --- returns

namespace {

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using W = const TLidoCnab;

// There is no null test: it may be used just where a detail has already opened a title, as in the
// detail tables and the segment T function.
TDOZuTitulo &T(C &c) { return *c.Titulo; }

// A date field of the return, unless it holds only zeros (then the title keeps its own).
bool ComData(W &l) { return l.Texto.count(u'0') != l.Texto.size(); }

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno400[] = {
    { 27,  40, L::Aparado,    "CodigoCedente", [](C &c, W &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, W &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, W &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {392, 394, L::Inteiro,    "NumeroArquivo", [](C &c, W &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// The assignor's identity is not in the CNAB 400 header, so it is taken from the first detail.
// Column 22 is read twice: the five-character agency of 18 to 22 includes its digit, which is also
// kept on its own.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    CNAB400_RETORNO_INSCRICAO,
    { 18,  22, L::Aparado, "Agencia",       [](C &c, W &l) { c.Agencia = l.Texto.toString(); }},
    { 22,  22, L::Aparado, "AgenciaDigito", [](C &c, W &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 23,  30, L::Aparado, "Conta",         [](C &c, W &l) { c.Conta = l.Texto.toString(); }},
    { 31,  31, L::ComoLido, "ContaDigito",  [](C &c, W &l) { c.ContaDigito = l.Texto.toString(); }},
};
// OcorrenciaOriginal stands before Motivo although its columns come later in the line, because the
// motive field looks at the code it leaves in the context. Keep that order when adding fields.
constexpr TCampoRetornoBoleto kDetalheRetorno400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(63, 71, NossoNumero),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", ComumCnab400::LerOcorrencia},
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    {105, 107, L::ComoLido,   "Motivo",          [](C &c, W &l) {
        // The three columns are taken as a motive for occurrence 3, the refused entry, alone. For
        // other occurrences both lists stay as they were.
        if (c.CodigoOcorrencia != 3) return;
        T(c).MotivoRejeicaoComando().Add(l.Texto.toString());
        T(c).DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, Inteiro(l.Texto))); }},
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {147, 152, L::DataDDMMYY, "Vencimento",      [](C &c, W &l) {
        // A day of "00" means the bank sent no date, and the title keeps the due date it has.
        if (l.Texto.left(2) != u"00") T(c).SetVencimento(l.Data); }},
    CNAB_TEXTO_RETORNO(174, 175, EspecieDoc),
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    {296, 301, L::DataDDMMYY, "DataCredito",     [](C &c, W &l) {
        if (l.Texto.left(2) != u"00") T(c).SetDataCredito(l.Data); }},
    CNAB400_RETORNO_VALORES,
    CNAB400_RETORNO_DESPESAS_IOF,
};

// Here the header itself carries the assignor's data, so no first-detail table is needed. The
// fields go to the context first, and LerHeaderRetorno240 decides what reaches the assignor.
constexpr TCampoRetornoBoleto kHeaderRetorno240[] = {
    {144, 151, L::DataDDMMYYYY, "DataArquivo",   [](C &c, W &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,      "NumeroArquivo", [](C &c, W &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 73, 102, L::Aparado,      "NomeCedente",   [](C &c, W &l) { c.NomeCedente = l.Texto.toString(); }},
    { 19,  32, L::ComoLido,     "CNPJCPF",       [](C &c, W &l) { c.Documento = LetrasEDigitos(l.Texto.toString()); }},
    // The code without its leading zeros; its last character always stays.
    { 33,  41, L::Aparado,      "Convenio",      [](C &c, W &l) {
        // Stopping one short of the end keeps a code made of zeros from becoming empty:
        // "000012345" gives "12345" and "000000000" gives "0". An empty field skips the loop and
        // stays empty.
        qsizetype i = 0;
        while (i + 1 < l.Texto.size() && l.Texto.at(i) == u'0')
            ++i;
        c.Convenio = l.Texto.mid(i).toString(); }},
    { 18,  18, L::Inteiro,      "TipoInscricao", [](C &c, W &l) { c.TipoInscricao = int(l.Inteiro); }},
    { 53,  57, L::Aparado,      "Agencia",       [](C &c, W &l) { c.Agencia = l.Texto.toString(); }},
    { 58,  58, L::Aparado,      "AgenciaDigito", [](C &c, W &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 59,  70, L::Aparado,      "Conta",         [](C &c, W &l) { c.Conta = l.Texto.toString(); }},
    { 71,  71, L::Aparado,      "ContaDigito",   [](C &c, W &l) { c.ContaDigito = l.Texto.toString(); }},
};
// The occurrence read here sets the kind on the title, which LerSegmentoTRetorno240 needs to find
// the texts of the motives on the same line.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    CNAB_TEXTO_RETORNO(106, 130, SeuNumero),
    CNAB_TEXTO_RETORNO(59, 73, NumeroDocumento),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    { 74,  81, L::DataDDMMYYYY, "Vencimento",      [](C &c, W &l) { if (ComData(l)) T(c).SetVencimento(l.Data); }},
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_TEXTO_RETORNO(38, 46, NossoNumero),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    { 16,  17, L::Inteiro,      "OcorrenciaOriginal", ComumCnab400::LerOcorrencia},
};
// This segment completes the title that segment T opened. A date of zeros is ignored, so it does
// not wipe one already there.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    {138, 145, L::DataDDMMYYYY, "DataOcorrencia",      [](C &c, W &l) { if (ComData(l)) T(c).SetDataOcorrencia(l.Data); }},
    {146, 153, L::DataDDMMYYYY, "DataCredito",         [](C &c, W &l) { if (ComData(l)) T(c).SetDataCredito(l.Data); }},
    CNAB240_RETORNO_VALORES_U,
};
// clang-format on

}  // namespace

void DEZOzAradeDiduv::LerRetorno400(TStringList &ARetorno)
{
    // Fields are found by column, so a cut or joined line is refused before the base class changes
    // a title. Empty lines pass.
    ComumCnab400::ConferirLinhasRetorno(ARetorno, 400);
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

void DEZOzAradeDiduv::LerRetorno240(TStringList &ARetorno)
{
    // The same check as for CNAB 400, with this layout's 240 columns.
    ComumCnab400::ConferirLinhasRetorno(ARetorno, 240);
    TDOZuBancoClass::LerRetorno240(ARetorno);
}

void DEZOzAradeDiduv::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Agency and account come from the first detail, so this function relies on that line having
    // been read along with the header.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, QString(), false);
    // The file's code has 14 columns filled with zeros, so the assignor's is filled the same way:
    // "12345" is compared as "00000000012345". The test is skipped when the assignor is to be
    // taken from the file.
    if (!c.Boleto.LeCedenteRetorno() && c.CodigoCedente != PadLeft(lCedente.CodigoCedente(), 14, u'0'))
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido"));
    // This is set in both modes, ahead of the early return, so even an assignor that was already
    // filled in takes the file's kind. A value other than 1 counts as a company.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    if (!c.Boleto.LeCedenteRetorno())
        return;
    // The guard covers the document alone; an exception from the fields after it still ends the
    // reading.
    try {
        lCedente.SetCNPJCPF(c.Documento);
    } catch (const Exception &) {
        // A document the file gets wrong leaves the assignor's and does not stop the reading.
    }
    lCedente.SetCodigoCedente(c.CodigoCedente);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(c.AgenciaDigito);
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

void DEZOzAradeDiduv::LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Here the check is by document, with agency and account left empty, the reverse of the CNAB
    // 400 check. It runs before the assignments, which would otherwise make the file agree with
    // itself.
    c.Banco.ValidarDadosRetorno(QString(), QString(), c.Documento, false);
    // Unlike in CNAB 400, an assignor that is not read from the file keeps its kind too.
    if (!c.Boleto.LeCedenteRetorno())
        return;
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(c.Documento);
    lCedente.SetConvenio(c.Convenio);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(c.AgenciaDigito);
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

void DEZOzAradeDiduv::LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Motives are looked up under the title's occurrence kind, so this has to run after the fields
    // of kSegmentoT. CodMotivoRejeicaoToDescricao answers an empty text for kinds other than a
    // refused entry.
    ComumCnab400::LerMotivosSegmentoT(c.Banco, ALinha, T(c));
}

const TRetornoCnabBoleto &DEZOzAradeDiduv::RetornoCnab400() const
{
    // A line of type 1 opens a new title. Both tables are static because the function returns a
    // reference that has to outlive the call, and lRetorno refers to kRegistros.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {{u'1', TTituloRetornoCnab::Novo, kDetalheRetorno400}};
    static constexpr TRetornoCnabBoleto lRetorno{"Safra retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeaderRetorno400, kRegistros, kPrimeiroDetalhe400, &LerHeaderRetorno400};
    return lRetorno;
}

const TRetornoCnabBoleto &DEZOzAradeDiduv::RetornoCnab240() const
{
    // T opens a title and U adds to the last one opened, so a title's U line has to follow its T
    // line. The empty braces in lRetorno stand where the CNAB 400 version passes its first-detail
    // table.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoT, &LerSegmentoTRetorno240},
        {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"Safra retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                                 kHeaderRetorno240, kRegistros, {}, &LerHeaderRetorno240};
    return lRetorno;
}
