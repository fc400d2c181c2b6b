// Banco Alfa: numbers, code tables and the CNAB 400 detail and message record as tables over
// the base header and trailer.
#include "boleto/bancos/DOZuBancoAlfa.h"

#include <limits>

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidação normal"},
    {"07", toRetornoLiquidadoPorConta, "07-Liquidação por conta"},
    {"09", toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {"10", toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {"11", toRetornoTituloEmSer, "11-Em Ser \u2013 Arquivo de títulos pendentes"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {"16", toRetornoTituloPagoEmCheque, "16-Título Pago em Cheque \u2013 Vinculado"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {"18", toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {"21", toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {"22", toRetornoTituloPagamentoCancelado, "22-Título Com Pagamento Cancelado"},
    {"23", toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {"24", toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {"27", toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {"28", toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {"30", toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {"32", toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {"33", toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {"34", toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {"35", toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {"68", toRetornoAcertoDadosRateioCredito, "68-Acerto dos dados do rateio de Crédito"},
    {"69", toRetornoCancelamentoDadosRateio, "69-Cancelamento dos dados do rateio"},
};
// The codes sent to the bank, apart from "01": registration is not listed here because Remessa()
// supplies it as the fallback pair.
constexpr TOcorrencia kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarExclusivoCliente},
    {"08", toRemessaAlterarNumeroTituloBeneficiario}, {"09", toRemessaProtestar}, {"10", toRemessaNaoProtestar},
    {"18", toRemessaSustarProtestoBaixarTitulo}, {"19", toRemessaSustarProtestoManterCarteira},
    {"31", toRemessaAlterarOutrosDados},
};
// The texts the bank's list is known by; its other codes answer "NN - Outros Motivos".
constexpr ComumCnab400::TMotivo kMotivos[] = {
    {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, 76, "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"},
    {toRetornoRegistroRecusado, 9, "09\u2013 Nosso número duplicado"},
    {toRetornoRegistroRecusado, 63, "63\u2013 Entrada para Título já cadastrado"},
    {toRetornoLiquidado, 0, "00- Titulo pago com dinheiro"},
    {toRetornoLiquidado, 15, "15- Titulo pago com cheque"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, "00- Pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, "15- Pago com cheque"},
    {toRetornoLiquidadoEmCartorio, 0, "00- Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, 15, "15- Pago com cheque"},
    {toRetornoBaixadoViaArquivo, 10, "10- Baixa comandada pelo cliente"},
    {toRetornoBaixaRejeitada, 7, "07- Agencia\\Conta\\Digito invalidos"},
    {toRetornoBaixaRejeitada, 42, "42- Codigo para baixa/devolucao via Telebradesco invalido"},
    {toRetornoDebitoTarifas, 3, "03- Tarifa de sustação"},
    {toRetornoDebitoTarifas, 4, "04- Tarifa de protesto"},
    {toRetornoDebitoTarifas, 8, "08- Custas de protesto"},
    {toRetornoDesagendamentoDebitoAutomatico, 81, "81- Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, 82, "82- Tentativas esgotadas, pendente"},
    {toRetornoEntradaRejeitaCEPIrregular, 48, "48- CEP invalido"},
    {toRetornoInstrucaoRejeitada, 5, "05- Código de ocorrência não numérico"},
    {toRetornoInstrucaoRejeitada, 8, "08- Nosso número inválido"},
    {toRetornoInstrucaoRejeitada, 29, "29- Valor do desconto maior/igual ao valor do Título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 5, "05- Código da ocorrência não numérico"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 8, "08- Nosso número inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 29, "29- Valor do desconto maior/igual ao valor do Título"},
    {toRetornoBaixadoInstAgencia, 0, "00- Baixado conforme instrucoes na agencia"},
};
// Each entry holds the bank's code first and the title's own abbreviation second; DefineEspecieDoc
// searches by the second and answers the first.
constexpr TCodigoTexto<const char *> kEspecies[] = {{"01", "DM"}, {"02", "NP"}, {"03", "RC"}, {"04", "NS"}, {"05", "CH"}};
// clang-format on

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias()
{
    // The two values after the table are the fallbacks: a code for a kind that is not listed, and
    // toRetornoOutrasOcorrencias for a code that is not listed. The object is a static constant,
    // so the reference returned stays valid for the whole run.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kOcorrencias, "02", toRetornoOutrasOcorrencias};
    return l;
}

// Lookups in the remittance table, with "01" and toRemessaRegistrar as the pair answered when
// nothing matches. Registration works only through this fallback, so changing it would change how
// new titles are sent.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Remessa()
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kRemessa, "01", toRemessaRegistrar};
    return l;
}

// A text read as a 32-bit number: 0 when it is none or does not fit.
qint64 InteiroAlfa(QStringView ATexto)
{
    // The text is read in 64 bits first so that a large number can be recognised instead of
    // wrapping round: "2147483647" is kept, "3000000000" becomes 0. Callers pad the result, so
    // such a value shows as zeros in its field.
    const qint64 v = LerInteiroCnab(ATexto, 0);
    return v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min() ? 0 : v;
}

}  // namespace

// Sets the widths the base class works with. The agency's 5 is the remittance width; LerRetorno400
// lowers it for the time of a return and then puts it back.
TDOZuBancoAlfa::TDOZuBancoAlfa(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 2;
    fpNome = QStringLiteral("BANCO ALFA S.A.");
    fpNumero = 25;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpCodParametroMovimento = QStringLiteral("32");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
}

QString TDOZuBancoAlfa::GetLocalPagamento() { return QStringLiteral("Pagável em qualquer Banco, mesmo após o vencimento."); }

// --- numbers

// "00" before the number for portfolios 11, 21, 31 and 41; the portfolio itself for the others.
QString TDOZuBancoAlfa::MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // With a two-character portfolio the result has 13 characters. Number "123" gives
    // "0000000000123" under portfolio "21" and "0900000000123" under "09". The portfolio is
    // compared and written exactly as stored, so a blank around it would miss the four special
    // cases.
    const QString lCarteira = ATitulo.Carteira();
    const bool lZeros = lCarteira == u"11" || lCarteira == u"21" || lCarteira == u"31" || lCarteira == u"41";
    return (lZeros ? QStringLiteral("00") : lCarteira) + PadLeft(ATitulo.NossoNumero(), 11, u'0');
}

// Reads what the last calculation left in fpModulo, so it is meaningful only after one has run. In
// módulo 11 a remainder of 1 would lead to 11 - 1 = 10, which does not fit the single position of
// the digit, and "0" is used instead.
QString TDOZuBancoAlfa::FormatarDigitoVerificador()
{
    return fpModulo.ModuloFinal() == 1 ? QStringLiteral("0") : QString::number(fpModulo.DigitoFinal());
}

// Gives the number and digit as the bank is to receive them. When the bank issues the boleto both
// go as zeros, whatever number the title holds. Otherwise the number is padded to 11 and the digit
// calculated. The detail, the message record and the barcode all take their number from here,
// which keeps them in agreement.
void TDOZuBancoAlfa::DefineNossoNumeroRemessa(const TDOZuTitulo &ATitulo, QString &ANossoNumero, QString &ADigito)
{
    if (Boleto().Cedente().ResponEmissao() == tbBancoEmite) {
        ANossoNumero = QString(CalcularTamMaximoNossoNumero(ATitulo.Carteira(), ATitulo.NossoNumero(), QString()), u'0');
        ADigito = QStringLiteral("0");
        return;
    }
    ANossoNumero = PadLeft(ATitulo.NossoNumero(), 11, u'0');
    ADigito = CalcularDigitoVerificador(ATitulo);
}

// Agency (4), portfolio (2), number (10) and digit, the account with its digit's last seven, "0";
// every part read as a number, so what is none, or too large, goes as zeros.
QString TDOZuBancoAlfa::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // The parts add up to 4 + 2 + 10 + 1 + 7 + 1 = 25 positions, the length of a boleto's free
    // field. The number arrives with 11 positions and is written again with 10: "00000000123"
    // becomes "0000000123". Of the account joined to its digit the last seven characters stay, so
    // "1234567" and "8" give "2345678".
    const TDOZuCedente &c = Boleto().Cedente();
    QString lNumero, lDigito;
    DefineNossoNumeroRemessa(ATitulo, lNumero, lDigito);
    return PadLeft(QString::number(InteiroAlfa(c.Agencia())), 4, u'0') + PadLeft(QString::number(InteiroAlfa(ATitulo.Carteira())), 2, u'0') +
           PadLeft(QString::number(InteiroAlfa(lNumero)), 10, u'0') + lDigito + (c.Conta() + c.ContaDigito()).right(7) + u'0';
}

// The printed form has ten positions, a hyphen and the digit: "123" is shown as "0000000123-" and
// its digit. Unlike DefineNossoNumeroRemessa it does not look at who issues the boleto, so the
// title's own number is shown in either case.
QString TDOZuBancoAlfa::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return PadLeft(QString::number(InteiroAlfa(SoDigitos(ATitulo.NossoNumero()))), 10, u'0') + u'-' + CalcularDigitoVerificador(ATitulo);
}

// Punctuation in the account is dropped before padding, and the digit follows without a separator.
// Agency "1", account "12.345" and digit "6" give "0001/00123456".
QString TDOZuBancoAlfa::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return PadLeft(QString::number(InteiroAlfa(c.Agencia())), 4, u'0') + u'/' +
           PadLeft(QString::number(InteiroAlfa(SoDigitos(c.Conta()))), 7, u'0') + c.ContaDigito();
}

// Blanks around the abbreviation are ignored but case is not: "DM" gives "01", while "dm", an
// empty text or a kind outside the table gives "99".
QString TDOZuBancoAlfa::DefineEspecieDoc(const TDOZuTitulo &ATitulo)
{
    const QString lEspecie = ATitulo.EspecieDoc().trimmed();
    for (const TCodigoTexto<const char *> &e : kEspecies)
        if (lEspecie == QLatin1StringView(e.Membro))
            return QString::fromLatin1(e.Codigo);
    return QStringLiteral("99");
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoAlfa::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table's codes are two-character texts, so the number is looked up in that form: 6 is
    // sought as "06".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return Ocorrencias().Membro(c); });
}

QString TDOZuBancoAlfa::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) { return Ocorrencias().Codigo(ATipoOcorrencia); }

// Goes through the code and not straight to the text, so a description always belongs to the code
// TipoOcorrenciaToCod answers for the same kind.
QString TDOZuBancoAlfa::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return Ocorrencias().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

// A reason has a meaning only together with its occurrence: 0 is "Ocorrencia aceita" for a
// confirmed entry but "Titulo pago com dinheiro" for a settlement. Both therefore take part in the
// search of kMotivos.
QString TDOZuBancoAlfa::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return ComumCnab400::TextoMotivo(kMotivos, ATipoOcorrencia, ACodMotivo, 2);
}

// Inverse of TipoOcorrenciaToCodRemessa over the same table. Code 1 is in no entry and comes back
// as toRemessaRegistrar through the fallback.
TDOZuTipoOcorrencia TDOZuBancoAlfa::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return Remessa().Membro(c); });
}

QString TDOZuBancoAlfa::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) { return Remessa().Codigo(ATipoOcorrencia); }

// --- remittance and return

void TDOZuBancoAlfa::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Number, digit and movement are put in FValores before the record is built, because the
    // fields written with VALOR read them from there. Building first would send the values of the
    // title before.
    DefineNossoNumeroRemessa(ATitulo, FValores.NossoNumero, FValores.Digito);
    FValores.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    TContextoBoleto c(*this, &ATitulo);
    // The lines already in the file; the detail's sequence number is this count plus one.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    const QString lMensagem = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    if (!lMensagem.isEmpty())
        ARemessa.Add(lMensagem);
}

// Returns the message record, or an empty text when the title has fewer than two lines. The limit
// is two because the record starts with the second line; the first has no field in it. The caller
// must leave out an empty result, or the file would gain a blank line.
QString TDOZuBancoAlfa::MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro)
{
    if (ATitulo.Mensagem().Count() < 2)
        return QString();
    // Worked out again so that the method gives the right number when called by itself, without a
    // detail for the same title before it.
    DefineNossoNumeroRemessa(ATitulo, FValores.NossoNumero, FValores.Digito);
    TContextoBoleto c(*this, &ATitulo);
    // This record takes its sequence from the caller's count and not from Linhas, as its entry in
    // kRegistros says.
    c.Sequencia = nRegistro + 1;
    return MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2), c);
}

// Both sets and returns the width, so calling it is enough to bring the bank back to its
// remittance state; LerRetorno400 uses it for that.
int TDOZuBancoAlfa::DefineTamanhoAgenciaRemessa()
{
    fpTamanhoAgencia = 5;
    return fpTamanhoAgencia;
}

// The base reader with a four-digit agency; five again on every path, failures included.
void TDOZuBancoAlfa::LerRetorno400(TStringList &ARetorno)
{
    // The reset sits in a destructor because the base reader may leave by an exception. The object
    // has to be declared before the width is lowered and stay in scope until the reader returns.
    struct TRestaurar {
        TDOZuBancoAlfa &Banco;
        ~TRestaurar() { Banco.DefineTamanhoAgenciaRemessa(); }
    } lRestaurar{*this};
    fpTamanhoAgencia = 4;
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

// --- tables

using TContextoFontes = TContextoBoleto;

namespace {

using namespace Cnab;

// The cast is unchecked, so these tables may be used only with a context whose bank is a
// TDOZuBancoAlfa. That holds as long as they are reached through this class's own LayoutCnab400.
const TDOZuBancoAlfa::TValores &V(const TContextoBoleto &c) { return static_cast<const TDOZuBancoAlfa &>(c.Banco).Valores(); }

// AIndice counts from zero, while the field names count from one: "Mensagem[2]" reads index 1. An
// index past the last line gives an empty text, which leaves its field blank, so a title with two
// lines still makes a complete record.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? RemoverAcentosCnab(m.Strings(AIndice)) : QString();
}

// These four sources are shared by the detail and the message record, so both identify the
// portfolio, agency and account in the same way. Each expression is evaluated against the context
// c of the record being built, and a value that is no number goes as zeros.
constexpr TFonteBoleto kCarteira = FONTE("Carteira", InteiroAlfa(c.T().Carteira().trimmed()));
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", InteiroAlfa(SoDigitos(c.Cedente().Agencia())));
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", InteiroAlfa(SoDigitos(c.Cedente().Conta())));
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);

// clang-format off
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  20, Brancos},
    { 21,  21, Fixo,    "0"},
    { 22,  24, Num,     kCarteira},
    { 25,  29, Num,     kAgencia},
    { 30,  36, Num,     kConta},
    { 37,  37, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito().trimmed())},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  65, Num,     FONTE("Banco.Numero", c.Banco.Numero())},
    { 66,  70, Zeros},
    { 71,  81, Alfa,    VALOR(NossoNumero), ComoGuardado},
    { 82,  82, Alfa,    VALOR(Digito)},
    { 83,  92, Valor(2), FONTE("ValorDescontoAntDia", c.T().ValorDescontoAntDia())},
    { 93,  93, Alfa,    FONTE("CarteiraEnvio", c.Banco.DefineCarteiraEnvio(c.T()))},
    { 94,  94, Brancos},
    { 95, 104, Alfa,    FONTE("Cedente.Operacao", c.Cedente().Operacao())},
    {105, 108, Brancos},
    {109, 110, Alfa,    VALOR(Movimento), ComoGuardado},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 147, Zeros},
    {148, 149, Alfa,    FONTE("EspecieDoc", c.Banco.DefineEspecieDoc(c.T())), ComoGuardado},
    {150, 150, Alfa,    FONTE("Aceite", c.Banco.DefineAceite(c.T()))},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Alfa,    FONTE("Instrucoes", c.Banco.DefineInstrucoesProtestoBaixa(c.T())), ComoGuardado},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", c.Banco.DefineDataDesconto(c.T(), QStringLiteral("ddmmyy")))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", c.Banco.DefineTipoSacado(c.T())), ComoGuardado},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' + c.T().Sacado().Complemento())},
    {315, 326, Brancos},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 349, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {350, 351, Brancos},
    {352, 394, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {395, 400, Num,     kSequencia},
};
// Carries lines two to five of the title's messages in four fields of 80 positions, from 2 to 321;
// further lines are not sent. The account and number fields repeat those of the detail. The
// account digit is read as a number here, so one without digits goes as 0.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  81, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    { 82, 161, Alfa,    FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {162, 241, Alfa,    FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {242, 321, Alfa,    FONTE("Mensagem[5]", LinhaMensagem(c.T(), 4))},
    {322, 366, Brancos},
    {367, 369, Num,     kCarteira},
    {370, 374, Num,     kAgencia},
    {375, 381, Num,     kConta},
    {382, 382, Num,     FONTE("Cedente.ContaDigito", InteiroAlfa(SoDigitos(c.Cedente().ContaDigito())))},
    {383, 393, Alfa,    VALOR(NossoNumero), ComoGuardado},
    {394, 394, Alfa,    VALOR(Digito)},
    {395, 400, Num,     kSequencia},
};
// The fifth value tells where a record's sequence number comes from: the detail uses the context's
// Linhas plus one, the message record the Sequencia given to it. A method that builds either
// record has to fill the matching member first.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::Informada, true},
};
// clang-format on

}  // namespace

// Lays this bank's two detail records over the standard 400 layout, which supplies the header and
// trailer. The layout is built on the first call and shared from then on by every object of the
// class, so nothing that depends on one title or assignor may go into it.
const TLayoutCnabBoleto &TDOZuBancoAlfa::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Alfa CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}
