/*
 * Produces CNAB 240 remittances for bank number 208 and supplies its printed numbers, barcode free
 * field and code texts; the CNAB 400 calls throw. The header call derives the beneficiary's
 * values, each title call derives that title's values and adds to the batch count and total, and
 * the trailer call writes the closing records and clears both. These values are kept in the
 * object, so it serves one remittance at a time: header, titles, trailer. Occurrences are
 * translated both ways by one table, while reason texts come from three lists picked by
 * occurrence.
 */
#include "boleto/bancos/DOZuBancoBTGPactual.h"

#include <span>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02 \u2013 Entrada confirmada"},
    {"03", toRetornoRegistroRecusado, "03 \u2013 Entrada Rejeitada"},
    {"04", toRetornoTransferenciaCarteiraEntrada, "04 \u2013 Transferência de Carteira/Entrada"},
    {"05", toRetornoTransferenciaCarteiraBaixa, "05 \u2013 Transferência de Carteira/Baixa"},
    {"06", toRetornoLiquidado, "06 \u2013 Liquidação"},
    {"07", toRetornoRecebimentoInstrucaoConcederDesconto},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto},
    {"09", toRetornoBaixaAutomatica, "09 \u2013 Baixa"},
    {"11", toRetornoTituloEmSer, "11 \u2013 Títulos em Carteira (em ser)"},
    {"12", toRetornoAbatimentoConcedido, "12 \u2013 Confirmação Recebimento Instrução de Abatimento"},
    {"13", toRetornoAbatimentoCancelado, "13 \u2013 Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", toRetornoVencimentoAlterado, "14 \u2013 Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"15", toRetornoBaixadoFrancoPagamento, "15 \u2013 Franco de Pagamento"},
    {"17", toRetornoLiquidadoSemRegistro, "17 \u2013 Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19 \u2013 Confirmação Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20 \u2013 Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", toRetornoEntradaEmCartorio, "23 \u2013 Remessa a Cartório"},
    {"24", toRetornoRetiradoDeCartorio, "24 \u2013 Retirada de Cartório e Manutenção em Carteira"},
    {"25", toRetornoBaixaPorProtesto, "25 \u2013 Protestado e Baixado"},
    {"26", toRetornoInstrucaoRejeitada, "26 \u2013 Instrução Rejeitada"},
    {"27", toRetornoAlteracaoUsoCedente, "27 \u2013 Confirmação do Pedido de Alteração de Outros Dados"},
    {"28", toRetornoDebitoTarifas, "28 \u2013 Débito de Tarifas/Custas"},
    {"29", toRetornoOcorrenciasDoSacado, "29 \u2013 Ocorrências do Sacado"},
    {"30", toRetornoAlteracaoDadosRejeitados, "30 \u2013 Alteração de Dados Rejeitada"},
    {"33", toRetornoAcertoDadosRateioCredito},
    {"34", toRetornoCancelamentoDadosRateio},
    {"35", toRetornoDesagendamentoDebitoAutomatico},
    {"36", toRetornoConfirmacaoEmailSMS},
    {"37", toRetornoEmailSMSRejeitado},
    {"38", toRetornoAlterarPrazoLimiteRecebimento},
    {"39", toRetornoDispensarPrazoLimiteRecebimento},
    {"40", toRetornoAlteracaoSeuNumero},
    {"41", toRetornoAcertoControleParticipante},
    {"42", toRetornoDadosAlterados},
    {"43", toRetornoAlterarSacadorAvalista},
    {"44", toRetornoChequeDevolvido, "44 \u2013 Título pago com cheque devolvido"},
    {"45", toRetornoChequeCompensado},
    {"46", toRetornoProtestoSustado},
    {"47", toRetornoProtestoImediatoFalencia},
    {"48", toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {"49", toRetornoTipoCobrancaAlterado},
    {"50", toRetornoChequePendenteCompensacao, "50 \u2013 Título pago com cheque pendente de compensação"},
    {"51", toRetornoTituloDDAReconhecidoPagador},
    {"52", toRetornoTituloDDANaoReconhecidoPagador},
    {"53", toRetornoTituloDDARecusadoCIP},
    {"54", toRetornoBaixaTituloNegativadoSemProtesto},
    {"55", toRetornoConfirmacaoPedidoDispensaMulta},
    {"56", toRetornoConfirmacaoPedidoCobrancaMulta},
    {"57", toRetornoRecebimentoInstrucaoAlterarJuros},
    {"58", toRetornoAlterarDataDesconto},
    {"59", toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo},
    {"60", toRetornoRecebimentoInstrucaoDispensarJuros},
    {"61", toRetornoConfirmacaoAlteracaoValorNominal},
    {"63", toRetornoTituloSustadoJudicialmente},  // before 62: the kind's code is 63
    {"62", toRetornoTituloSustadoJudicialmente},
    {"64", toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {"65", toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};

using TMotivo = TCodigoTexto<int>;
// The rejection list (codes 1 to 89 and 91 to 99) is known by these rows; its other codes
// answer "NN-Outros motivos".
constexpr TMotivo kRejeicoes[] = {
    {"01", 0, "01-Código do Banco Inválido"},
    {"08", 0, "08-Nosso Número Inválido"},
    {"09", 0, "09-Nosso Número Duplicado"},
    {"16", 0, "16-Data de Vencimento Inválida"},
    {"46", 0, "46-Tipo/Número de Inscrição do Pagador Inválidos"},
    {"48", 0, "48-CEP Inválido"},
    {"60", 0, "60-Movimento para Título Não Cadastrado"},
    {"63", 0, "63-Entrada para Título já Cadastrado"},
    {"86", 0, "86-Seu Número Inválido"},
    {"99", 0, "99-Rejeição da alteração do número do título dado pelo Beneficiário"},
};
// Used for settlements and write-offs alike. A code without a row, such as 16, yields an empty
// text.
constexpr TMotivo kLiquidacoes[] = {
    {"01", 0, "01-Por Saldo"}, {"02", 0, "02-Por Conta"}, {"03", 0, "03-Liquidação no Guichê de Caixa em Dinheiro"},
    {"04", 0, "04-Compensação Eletrônica"}, {"05", 0, "05-Compensação Convencional"}, {"06", 0, "06-Por Meio Eletrônico"},
    {"07", 0, "07-Após Feriado Local"}, {"08", 0, "08-Em Cartório"}, {"09", 0, "09-Comandada Banco"},
    {"10", 0, "10-Comandada Cliente Arquivo"}, {"11", 0, "11-Comandada Cliente On-line"},
    {"12", 0, "12-Decurso Prazo - Cliente"}, {"13", 0, "13-Decurso Prazo - Banco"}, {"14", 0, "14-Protestado"},
    {"15", 0, "15-Título Excluído"}, {"30", 0, "30-Liquidação no Guichê de Caixa em Cheque"},
    {"31", 0, "31-Liquidação em banco correspondente"}, {"32", 0, "32-Liquidação Terminal de Auto-Atendimento"},
    {"33", 0, "33-Liquidação na Internet (Home banking)"}, {"34", 0, "34-Liquidado Office Banking"},
    {"35", 0, "35-Liquidado Correspondente em Dinheiro"}, {"36", 0, "36-Liquidado Correspondente em Cheque"},
    {"37", 0, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
};
// Numbers here overlap those of the two lists above, so a code means nothing until the occurrence
// has chosen the list.
constexpr TMotivo kTarifas[] = {
    {"01", 0, "01-Tarifa de Extrato de Posição"}, {"02", 0, "02-Tarifa de Manutenção de Título Vencido"},
    {"03", 0, "03-Tarifa de Sustação"}, {"04", 0, "04-Tarifa de Protesto"}, {"05", 0, "05-Tarifa de Outras Instruções"},
    {"06", 0, "06-Tarifa de Outras Ocorrências"}, {"07", 0, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {"08", 0, "08-Custas de Protesto"}, {"09", 0, "09-Custas de Sustação de Protesto"},
    {"10", 0, "10-Custas de Cartório Distribuidor"}, {"11", 0, "11-Custas de Edital"},
    {"12", 0, "12-Tarifa Sobre Devolução de Título Vencido"},
    {"13", 0, "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {"14", 0, "14-Tarifa Sobre Reapresentação Automática"}, {"15", 0, "15-Tarifa Sobre Rateio de Crédito"},
    {"16", 0, "16-Tarifa Sobre Informações Via Fax"}, {"17", 0, "17-Tarifa Sobre Prorrogação de Vencimento"},
    {"18", 0, "18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", 0, "19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {"20", 0, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};
// The position is the code: the first entry is "01", "DM" is "02" and "BDA", the last, is "33".
// Inserting or reordering entries changes the code of everything after them, so new kinds can only
// go at the end.
constexpr const char *kEspecies[] = {
    "CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS", "RC",
    "FAT", "ND", "AP", "ME", "PC", "NF", "DD", "CPR", "WAA", "DAE", "DAM", "DAU", "EC", "CCC", "DPD", "BDA",
};
// clang-format on

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias()
{
    // The last argument differs from what CodOcorrenciaToTipo returns for zero or negative codes,
    // which keeps "no occurrence" apart from "some other occurrence".
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kOcorrencias, "", toRetornoOutrasOcorrencias};
    return l;
}

// Pads the number to match the two-character keys, so 8 is compared as "08". Codes are plain
// ASCII, but the texts have accents and are decoded as UTF-8.
QString TextoMotivo(std::span<const TMotivo> AMotivos, int ACodigo)
{
    const QString lCodigo = PadLeft(QString::number(ACodigo), 2, u'0');
    for (const TMotivo &m : AMotivos)
        if (lCodigo == QLatin1StringView(m.Codigo))
            return QString::fromUtf8(m.Texto);
    return QString();
}

// Does not treat a zero date specially: PrepararTitulo checks for a date above zero first and
// writes the eight zeros itself.
QString Data8(TDateTime AData) { return FormatDateTime(QStringLiteral("ddmmyyyy"), AData); }

QString Pessoa(TDOZuPessoa APessoa)
{
    // Used for payer and guarantor, where anything that is neither a person nor a company is "9".
    // The beneficiary has its own rule in ValoresDoArquivo, with only "1" and "2".
    return APessoa == pFisica ? QStringLiteral("1") : APessoa == pJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

}  // namespace

TDOZuBancoBTGPactual::TDOZuBancoBTGPactual(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 1;
    fpNome = QStringLiteral("BTG Pactual");
    fpNumero = 208;
    // This width and the agency's, portfolio's and account's below add up, with the final "0", to
    // the barcode's free field: 11 + 4 + 2 + 7 + 1 = 25.
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoNumeroDocumento = 20;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpDensidadeGravacao = QStringLiteral("01600");
    fpModuloMultiplicadorFinal = 7;
    fpLayoutVersaoLote = 60;
    fpLayoutVersaoArquivo = 103;
}

// --- numbers

QString TDOZuBancoBTGPactual::FormatarDigitoVerificador()
{
    // A remainder of 1 would make the digit 11 - 1 = 10, which does not fit in one character, so
    // "P" takes its place. Code that handles this digit must therefore not assume a number.
    return fpModulo.ModuloFinal() == 1 ? QStringLiteral("P") : QString::number(fpModulo.DigitoFinal());
}

// Agency (4), portfolio (2), number (11), the account's last seven and "0"; a portfolio that
// is no number raises the conversion error.
QString TDOZuBancoBTGPactual::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Only the portfolio is padded and only the account is cut: "1" becomes "01" and "001234567"
    // becomes "1234567". Agency and number go in as they are, so they must already have 4 and 11
    // characters for the field to reach 25.
    return c.Agencia() + PadLeft(QString::number(StrToInt(ATitulo.Carteira())), 2, u'0') + ATitulo.NossoNumero() +
           c.Conta().right(7) + u'0';
}

QString TDOZuBancoBTGPactual::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The portfolio goes through a number and back, so "9", "09" and "009" all print as "009"; a
    // text that is no number raises here as well.
    return PadLeft(QString::number(StrToInt(ATitulo.Carteira())), 3, u'0') + u'/' + ATitulo.NossoNumero() + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoBTGPactual::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // A longer agency keeps its last four characters, so "00050" prints as "0050"; a shorter one
    // is not padded.
    return c.Agencia().right(4) + u'/' + c.CodigoCedente();
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoBTGPactual::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // Zero or less means that no occurrence was given, and is answered before the table could
    // treat it as an unknown code.
    if (ACodOcorrencia <= 0)
        return toTipoOcorrenciaNenhum;
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return Ocorrencias().Membro(c); });
}

QString TDOZuBancoBTGPactual::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The row order matters for a type listed twice: toRetornoTituloSustadoJudicialmente has to
    // answer 63, although both 62 and 63 are read as that type.
    return Ocorrencias().Codigo(ATipoOcorrencia);
}

QString TDOZuBancoBTGPactual::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Looks up the text by the code rather than by the type, so a type listed twice takes its text
    // from the row its code points to.
    return Ocorrencias().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoBTGPactual::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // The occurrence decides which list gives the reason its meaning. Reason 8 is "08-Nosso Número
    // Inválido" for a rejected entry, "08-Em Cartório" for a settlement and "08-Custas de
    // Protesto" for a fee debit.
    switch (ATipoOcorrencia) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado: {
        const QString lTexto = TextoMotivo(kRejeicoes, ACodMotivo);
        // Only this group has a substitute text, so reason 5, which has no row, gives "05-Outros
        // motivos". The settlement and fee lists return an empty text for an unlisted code.
        return lTexto.isEmpty() ? PadLeft(QString::number(ACodMotivo), 2, u'0') + QStringLiteral("-Outros motivos") : lTexto;
    }
    case toRetornoBaixaAutomatica:
    case toRetornoLiquidado:
    case toRetornoLiquidadoSemRegistro: return TextoMotivo(kLiquidacoes, ACodMotivo);
    case toRetornoDebitoTarifas: return TextoMotivo(kTarifas, ACodMotivo);
    default: return QString();
    }
}

QString TDOZuBancoBTGPactual::DefineDataOcorrenciaRetorno240(const QString &ARetorno)
{
    // The date at 158 to 165 is preferred. When its day is blank or "00" the one at 138 to 145 is
    // used instead; only the day is tested, not the month or the year.
    const QString lDia = Trecho(ARetorno, 158, 159).trimmed();
    const int lDe = lDia.isEmpty() || lDia == u"00" ? 138 : 158;
    // Puts slashes into eight consecutive digits from the chosen start: "15032024" becomes
    // "15/03/2024". The digits are not checked to be a real date.
    return Trecho(ARetorno, lDe, lDe + 1) + u'/' + Trecho(ARetorno, lDe + 2, lDe + 3) + u'/' + Trecho(ARetorno, lDe + 4, lDe + 7);
}

// --- CNAB 400: refused

void TDOZuBancoBTGPactual::RecusarCnab400() const
{
    // Kept in one place so that writing and reading CNAB 400 both fail with the same message.
    throw Exception(QStringLiteral("Não permitido para o layout CNAB400 deste banco."));
}
void TDOZuBancoBTGPactual::GerarRegistroHeader400(int, TStringList &) { RecusarCnab400(); }
void TDOZuBancoBTGPactual::GerarRegistroTransacao400(const TDOZuTitulo &, TStringList &) { RecusarCnab400(); }
void TDOZuBancoBTGPactual::GerarRegistroTrailler400(TStringList &) { RecusarCnab400(); }
void TDOZuBancoBTGPactual::LerRetorno400(TStringList &) { RecusarCnab400(); }

// --- CNAB 240

QString TDOZuBancoBTGPactual::MontarMensagens(const TDOZuTitulo &ATitulo, int AParte)
{
    const TStringList &m = ATitulo.Mensagem();
    // With no messages at all the answer is 80 blanks, the width of part 1, without going through
    // the loop.
    if (m.Count() == 0)
        return QString(80, u' ');
    // Part 1 takes messages 1 and 2, 80 characters in all; any other value of AParte takes
    // messages 3 to 7, 200 characters. Messages after the seventh are not written.
    const int lDe = AParte == 1 ? 0 : 2;
    const int lAte = AParte == 1 ? 2 : 7;
    QString r;
    r.reserve((lAte - lDe) * 40);
    // Each message fills exactly 40 characters, cut or padded, and one that does not exist becomes
    // 40 blanks. With three messages, part 2 is the third followed by 160 blanks, so the columns
    // after it never move.
    for (int i = lDe; i < lAte; ++i)
        r += (i < m.Count() ? m.Strings(i) : QString()).left(40).leftJustified(40);
    return r;
}

void TDOZuBancoBTGPactual::ValoresDoArquivo()
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Any beneficiary not registered as a person is sent as a company, "2".
    FValores.TipoInscricao = c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    FValores.CNPJCPF = LetrasEDigitos(c.CNPJCPF());
    FValores.Conta = SoDigitos(c.Conta());
    FValores.Emissao = c.ResponEmissao() == tbBancoEmite ? QStringLiteral("1") : QStringLiteral("2");
    FValores.Distribuicao = c.IdentDistribuicao() == tbBancoDistribui ? QStringLiteral("1") : QStringLiteral("2");
    FValores.FormaCadastro = c.TipoCarteira() == tctSimples ? QStringLiteral("2") : QStringLiteral("1");
    FValores.TipoDocumento = c.TipoDocumento() == 2 ? QStringLiteral("2") : QStringLiteral("1");
    // Tells GerarRegistroTransacao240 that the beneficiary's values are filled in. The header call
    // does not consult it and derives them afresh each time, so changed beneficiary data takes
    // effect with the next header.
    FArquivoPronto = true;
}

QString TDOZuBancoBTGPactual::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Has to come before the records are built, since they are made from the object's current
    // values. The batch counters are not touched here; the trailer call is what brings them back
    // to zero.
    ValoresDoArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::HeaderArquivo, TTipoRegistroCnab::HeaderLote}, c);
}

// Call it exactly once per title: besides deriving values it adds the title's amount to the batch
// total, so a second call would count the amount twice. FValores is overwritten each time, and
// each value set here gets a result on every branch.
void TDOZuBancoBTGPactual::PrepararTitulo(const TDOZuTitulo &t)
{
    TValores &v = FValores;
    // Comes first because the write-off days further down depend on the movement. Occurrences
    // without a case go out as "01".
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaBaixar: v.Movimento = QStringLiteral("02"); break;
    case toRemessaConcederAbatimento: v.Movimento = QStringLiteral("04"); break;
    case toRemessaAlterarVencimento: v.Movimento = QStringLiteral("06"); break;
    case toRemessaConcederDesconto: v.Movimento = QStringLiteral("07"); break;
    case toRemessaProtestar: v.Movimento = QStringLiteral("09"); break;
    case toRemessaSustarProtesto: v.Movimento = QStringLiteral("11"); break;
    default: v.Movimento = QStringLiteral("01"); break;
    }
    // Stays "99" unless the loop finds the kind. The comparison ignores case, and the code is the
    // position plus one, so "dm" at index 1 gives "02".
    v.Especie = QStringLiteral("99");
    const QString lEspecie = t.EspecieDoc().toUpper();
    for (int i = 0; i < int(std::size(kEspecies)); ++i)
        if (lEspecie == QLatin1StringView(kEspecies[i])) {
            v.Especie = PadLeft(QString::number(i + 1), 2, u'0');
            break;
        }
    v.Aceite = t.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
    const bool lComJuros = t.ValorMoraJuros() > 0;
    // A code given on the title wins, cut to its first character. Without one, an interest amount
    // above zero gives "1" and no amount gives "3".
    v.JurosCodigo = !t.CodigoMora().trimmed().isEmpty() ? t.CodigoMora().trimmed().left(1)
                    : lComJuros                          ? QStringLiteral("1")
                                                         : QStringLiteral("3");
    // Needs both an amount and a date; if either is lacking, zeros go out, even when the title
    // brings its own interest code.
    v.JurosData = lComJuros && t.DataMoraJuros() > 0 ? Data8(t.DataMoraJuros()) : QStringLiteral("00000000");
    v.Juros = Centavos(t.ValorMoraJuros());
    // Three outcomes: amount and date give "1" or "2" according to the discount type; an amount
    // without a date gives "3" with a zero date; no amount gives "0", even if a date is set.
    if (t.ValorDesconto() > Currency() && t.DataDesconto() > 0) {
        v.DescontoCodigo = t.TipoDesconto() == tdPercentualAteDataInformada ? QStringLiteral("2") : QStringLiteral("1");
        v.DescontoData = Data8(t.DataDesconto());
    } else {
        v.DescontoCodigo = t.ValorDesconto() > Currency() ? QStringLiteral("3") : QStringLiteral("0");
        v.DescontoData = QStringLiteral("00000000");
    }
    // Sent as a number of days after the due date, so a protest date on or before it counts as no
    // protest. Due on the 10th with protest on the 15th gives "1" and "05".
    if (t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento()) {
        v.ProtestoCodigo = QStringLiteral("1");
        v.ProtestoDias = PadLeft(QString::number(DaysBetween(t.Vencimento(), t.DataProtesto())), 2, u'0');
    } else {
        v.ProtestoCodigo = QStringLiteral("3");
        v.ProtestoDias = QStringLiteral("00");
    }
    // The later of the two dates sets the period; a date left at zero loses to one that is filled
    // in.
    const TDateTime lLimite = std::max(t.DataBaixa(), t.DataLimitePagto());
    // Days are sent only when the movement is "01" and the limit falls after the due date. Due on
    // 1 March with a limit of 31 March gives "030"; otherwise the field is "000".
    v.BaixaDias = v.Movimento == u"01" && lLimite > t.Vencimento()
                      ? PadLeft(QString::number(DaysBetween(t.Vencimento(), lLimite)), 3, u'0')
                      : QStringLiteral("000");
    v.BaixaCodigo = t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento() ? QStringLiteral("1") : QStringLiteral("2");
    switch (t.CaracTitulo()) {
    case tcVinculada: v.Caracteristica = QStringLiteral("2"); break;
    case tcCaucionada: v.Caracteristica = QStringLiteral("3"); break;
    case tcDescontada: v.Caracteristica = QStringLiteral("4"); break;
    case tcVendor: v.Caracteristica = QStringLiteral("5"); break;
    default: v.Caracteristica = QStringLiteral("1"); break;
    }
    const TDOZuSacado &s = t.Sacado();
    v.TipoSacado = Pessoa(s.Pessoa());
    // The comma is added only when there is a number: "Rua A" and "10" give "Rua A, 10", while an
    // empty number leaves "Rua A".
    v.Endereco = (s.Numero().isEmpty() ? s.Logradouro() : s.Logradouro() + QStringLiteral(", ") + s.Numero()).trimmed();
    // Digits only, with leading zeros restored: "1310-100" becomes "01310100".
    v.CEP = PadLeft(SoDigitos(s.CEP()), 8, u'0');
    const TDOZuSacadoAvalista &a = s.SacadoAvalista();
    v.AvalistaDocumento = a.CNPJCPF().leftJustified(15, u'0', true);
    // Tests the padded text, so it must follow the line above: an empty document has become
    // fifteen zeros there, which means no guarantor and gives "0" whatever kind of person is set.
    v.AvalistaTipo = v.AvalistaDocumento == QString(15, u'0') ? QStringLiteral("0") : Pessoa(a.Pessoa());
    v.Multa = Centavos(t.PercentualMulta());
    // Accumulates over the titles of the batch until GerarRegistroTrailler240 sets it back to
    // zero.
    FTotalLote += t.ValorDocumento();
}

// P and Q; R with a fine or a message, S past two message lines.
QString TDOZuBancoBTGPactual::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    if (!FArquivoPronto)
        ValoresDoArquivo();  // a title written without its header
    PrepararTitulo(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // The count of segments continues from title to title: it is lent to the context here and
    // taken back after the loop. Without both steps each title would start counting from the
    // beginning again.
    c.SegmentosLote = FRegistrosLote;
    QString lTexto;
    // Room for the most one title can produce: four segments of 240 characters, each with a
    // two-character line break.
    lTexto.reserve(4 * 242);
    for (const TTipoRegistroCnab lTipo : {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ,
                                          TTipoRegistroCnab::SegmentoR, TTipoRegistroCnab::SegmentoS}) {
        const TLayoutCnabBoleto::TRegistro &r = LayoutCnab240().Registro(lTipo);
        // A record with no condition is always written; one with a condition is skipped when it
        // answers false, and then it leaves no blank line behind.
        if (r.Emitir && !r.Emitir(c))
            continue;
        // The break goes between segments and not after the last, so the returned text has no
        // trailing line break.
        if (!lTexto.isEmpty())
            lTexto += QLatin1StringView("\r\n");
        AcrescentarRegistro(r, c, lTexto);
    }
    FRegistrosLote = c.SegmentosLote;
    return lTexto;
}

QString TDOZuBancoBTGPactual::GerarRegistroTrailler240(TStringList &)
{
    // The reset sits in a destructor so that it runs after the return value has been built, while
    // the trailers could still see the count and total, and also when the layout check or the
    // building throws. Clearing them before the return would put zeros in the trailers' reach;
    // leaving them would carry this batch into the next one.
    struct TRecomecar {
        TDOZuBancoBTGPactual &Banco;
        ~TRecomecar()
        {
            Banco.FRegistrosLote = 0;
            Banco.FTotalLote = Currency();
        }
    } lRecomecar{*this};
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TContextoBoleto c(*this);
    // Closes the batch and the file in one text, in that order. The list passed in is not used.
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::TrailerLote, TTipoRegistroCnab::TrailerArquivo}, c);
}
