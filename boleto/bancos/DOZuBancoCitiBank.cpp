/*
 * Gives Citibank's number digit, beneficiary field, barcode free field and occurrence codes, and
 * builds the title records of the CNAB 240 and 400 remittances. A title's digit and movement go
 * into FValores, where the layout's fields can reach them through the context. The 240 header
 * zeroes the title count and the total, so it has to come before the titles; the 400 records take
 * their place from the lines already in the list. Returns are read by the base class, with small
 * additions around it.
 */
#include "boleto/bancos/DOZuBancoCitiBank.h"

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

// clang-format off
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02 - Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03 - Transacao Rejeitada"},
    {"06", toRetornoLiquidado, "06 - Liquidacao / Pagamento"},
    {"07", toRetornoDescontoConcedido, "07 - Desconto Concedido"},
    {"10", toRetornoBaixadoPorDevolucao, "10 - Baixa / Devolucao"},
    {"18", toRetornoBaixadoPorDevolucao, "10 - Baixa / Devolucao"},
    {"11", toRetornoTituloEmSer, "11 - Em Ser (a vencer)"},
    {"12", toRetornoAbatimentoConcedido, "12 - Abatimento Concedido"},
    {"14", toRetornoVencimentoAlterado, "14 - Vencimento e/ou Valor Alterado"},
    {"15", toRetornoLiquidadoEmCartorio, "15 - Pago em Cartorio"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17 - Liquidacao apos Baixa"},
    {"19", toRetornoConfInstrucaoProtesto, "19 - Confirmacao Instrucao de Protesto"},
    {"20", toRetornoConfInstrucaoSustacaoProtesto, "20 - Confirmacao Sustacao de Protesto"},
    {"21", toRetornoConfRecPedidoExclusaoNegativacao, "21 - Confirmacao Exclusao Serasa"},
    {"22", toRetornoConfRecPedidoNegativacao, "22 - Titulo Enviado para Negativacao"},
    {"23", toRetornoEncaminhadoACartorio, "23 - Titulo Enviado a Cartorio"},
    {"26", toRetornoInstrucaoRejeitada, "26 - Instrucao Rejeitada"},
    {"29", toRetornoAlegacaoDoSacado, "29 - Alegacao do Sacado"},
    {"31", toRetornoConfEntradaNegativacao, "31 - Titulo Negativado na Serasa"},
    {"95", toRetornoConfEntradaNegativacao, "31 - Titulo Negativado na Serasa"},
    {"34", toRetornoRetiradoDeCartorio, "34 - Titulo Retirado de Cartorio"},
    {"51", toRetornoCustasCartorioDistribuidor, "51 - Custa de Distribuicao"},
    {"52", toRetornoCustasSustacao, "52 - Custa de Sustacao"},
    {"53", toRetornoCustasProtesto, "53 - Custa de Protesto"},
};
// clang-format on
// An unknown code reads as the family's first member, which has neither code nor text here.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabela{kOcorrencias, "", toRemessaRegistrar, ""};

}  // namespace

// The number's limit of eleven leaves out the check digit; with it the number takes the twelve
// places kept for it in the barcode.
TDOZuBancoCitiBank::TDOZuBancoCitiBank(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 5;
    fpNome = QStringLiteral("CITIBANK");
    fpNumero = 745;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 3;
}

// --- numbers

QString TDOZuBancoCitiBank::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The settings are made anew for each title because fpModulo keeps them between calculations.
    // Only the final multiplier is changed from the standard ones, and the number goes in as
    // stored, with no padding.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(9);
    fpModulo.SetDocumento(ATitulo.NossoNumero());
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

QString TDOZuBancoCitiBank::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoCitiBank::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    // A blank digit takes its hyphen with it: agency "0001" without a digit and account "1234567"
    // with digit "8" give "0001/1234567-8".
    const TDOZuCedente &c = Boleto().Cedente();
    QString lTexto = c.Agencia().right(5);
    if (!c.AgenciaDigito().trimmed().isEmpty())
        lTexto += u'-' + c.AgenciaDigito();
    lTexto += u'/' + c.Conta();
    if (!c.ContaDigito().trimmed().isEmpty())
        lTexto += u'-' + c.ContaDigito();
    return lTexto;
}

// "3", portfolio, account digits 2 to 10 and the number's first twelve characters with its digit.
// An account of fewer than ten digits would shorten the barcode: refused.
QString TDOZuBancoCitiBank::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // The account and its digit are joined before anything is counted, so nine digits and a check
    // digit are enough.
    const QString lConta = SoDigitos(c.Conta() + c.ContaDigito());
    if (lConta.size() < 10)
        throw EDOZuBoleto(QStringLiteral("Título %1: a conta do beneficiário (%2) precisa de dez dígitos com o dígito "
                                         "para o código de barras do Citibank.")
                              .arg(ATitulo.NumeroDocumento(), lConta));
    // Account "012345678" with digit "9" gives "123456789": the first digit is left out. The
    // widths are 1 + 3 + 9 + 12 = 25, with an eleven-character number and its digit filling the
    // last part.
    return QStringLiteral("3") + PadLeft(ATitulo.Carteira(), 3, u'0') + lConta.mid(1, 9) +
           (ATitulo.NossoNumero() + CalcularDigitoVerificador(ATitulo)).left(12);
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoCitiBank::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table's keys have two characters, so 6 is looked up as "06". Some occurrences answer to
    // two codes: 10 and 18 give the same member, and so do 31 and 95.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabela.Membro(c); });
}

QString TDOZuBancoCitiBank::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabela.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoCitiBank::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Found from the member directly, without passing through its code.
    return kTabela.TextoDoMembro(ATipoOcorrencia);
}

// --- remittances

double TDOZuBancoCitiBank::CalcularJurosDiario(const TDOZuTitulo &t)
{
    // Interest for one day, not rounded here. On 3000.00, a monthly rate of 3 gives 3000 * 3 / 100
    // / 30 = 3.00, and a daily rate of 0.1 gives 3.00 too; a monthly amount of 60.00 gives 2.00. A
    // month counts as 30 days whatever the calendar says, and a kind not listed gives 0.
    const double lValor = t.ValorDocumento().ToDouble();
    switch (t.CodigoMoraJuros()) {
    case cjValorDia: return t.ValorMoraJuros();
    case cjTaxaMensal: return lValor * t.ValorMoraJuros() / 100 / 30;
    case cjValorMensal: return t.ValorMoraJuros() / 30;
    case cjTaxaDiaria: return lValor * t.ValorMoraJuros() / 100;
    default: return 0;
    }
}

QString TDOZuBancoCitiBank::GerarRegistroHeader240(int ANumeroRemessa)
{
    // Both belong to one file: a count left from the file before would shift the segment numbers,
    // and an old total would be added to the new one.
    fTitulosLote = 0;
    fValorTotalDocs = Currency();
    return TDOZuBancoClass::GerarRegistroHeader240(ANumeroRemessa);
}

// P and Q, numbered 2i + 1 and 2i + 2 from the title's place in the file.
QString TDOZuBancoCitiBank::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // A reference to the shared values, so digit and movement have to be set for each title before
    // its records are built.
    TValores &v = FValores;
    v.Digito = CalcularDigitoVerificador(ATitulo);
    // Occurrences without a case of their own go out as "01".
    switch (ATitulo.OcorrenciaOriginal().Tipo()) {
    case toRemessaBaixar: v.Movimento = QStringLiteral("02"); break;
    case toRemessaConcederAbatimento: v.Movimento = QStringLiteral("04"); break;
    case toRemessaAlterarVencimento: v.Movimento = QStringLiteral("06"); break;
    case toRemessaConcederDesconto: v.Movimento = QStringLiteral("07"); break;
    case toRemessaProtestar: v.Movimento = QStringLiteral("09"); break;
    case toRemessaSustarProtesto: v.Movimento = QStringLiteral("11"); break;
    default: v.Movimento = QStringLiteral("01"); break;
    }
    fValorTotalDocs += ATitulo.ValorDocumento();
    TContextoBoleto c(*this, &ATitulo);
    // The third title finds two before it, so the context starts at 4 and the segments are
    // numbered 5 and 6.
    c.SegmentosLote = 2 * fTitulosLote;
    const QString lTexto = MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ}, c);
    // Raised only once both segments are built: they are numbered from the titles before this one,
    // and a failure leaves the pair of numbers free.
    ++fTitulosLote;
    return lTexto;
}

// The detail (1), the messages past the first line (2) and the guarantor (7), numbered as written.
void TDOZuBancoCitiBank::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Set before the detail is built, since its fields are read from FValores.
    FValores.Digito = CalcularDigitoVerificador(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    // Gets the count with the detail already in the list. An empty answer means there is nothing
    // to write, and no blank line is added.
    const QString lMensagem = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    if (!lMensagem.isEmpty())
        ARemessa.Add(lMensagem);
    if (!ATitulo.Sacado().SacadoAvalista().NomeAvalista().isEmpty()) {
        // Counted again because the message record may or may not stand in between: after a lone
        // header the guarantor's record finds 3 lines with it and 2 without.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe7), c));
    }
}

// --- returns

// With the whole number asked for, its digit comes too: one more character while the file is read.
void TDOZuBancoCitiBank::LerRetorno400(TStringList &ARetorno)
{
    // Takes the present length before it is raised, so that the later calls find 11 again; while a
    // file is read with whole numbers the length is 12.
    TRestaurar lRestaurar{fpTamanhoMaximoNossoNum, fpTamanhoMaximoNossoNum};
    if (Boleto().LerNossoNumeroCompleto())
        ++fpTamanhoMaximoNossoNum;
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

void TDOZuBancoCitiBank::LerRetorno400Transacao4(TDOZuTitulo *ATitulo, const QString &ALinha)
{
    // The base reads the line into the title first, and the same line then goes to the shared Pix
    // reader.
    TDOZuBancoClass::LerRetorno400Transacao4(ATitulo, ALinha);
    ComumCnab400::LerPix400(ATitulo, ALinha);
}
