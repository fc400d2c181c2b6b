// Vortx: digit, barcode and printed fields, the code tables, file names, the CNAB 400
// remittance and its return, as field tables.
#include "boleto/bancos/DOZuBancoVortx.h"

#include <QFileInfo>

#include "Exception.h"
#include "SysUtils.h"
#include "TPZ_String.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kCodigos[] = {
    {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"04", toRetornoAlteracaoDadosNovaEntrada},
    {"05", toRetornoAlteracaoDadosBaixa}, {"06", toRetornoLiquidado}, {"07", toRetornoBaixaSimples},
    {"08", toRetornoLiquidadoEmCartorio}, {"10", toRetornoBaixaPorTerSidoLiquidado}, {"11", toRetornoTituloEmSer},
    {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado},
    {"15", toRetornoBaixaRejeitada}, {"16", toRetornoInstrucaoRejeitada}, {"17", toRetornoAlteracaoDadosRejeitados},
    {"18", toRetornoCobrancaContratual}, {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"21", toRetornoRecebimentoInstrucaoNaoProtestar},
    {"23", toRetornoEncaminhadoACartorio}, {"24", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {"25", toRetornoAlegacaoDoSacado}, {"26", toRetornoTarifaAvisoCobranca}, {"27", toRetornoTarifaExtratoPosicao},
    {"28", toRetornoTarifaDeRelacaoDasLiquidacoes}, {"29", toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {"30", toRetornoDebitoTarifas}, {"32", toRetornoBaixaPorProtesto}, {"33", toRetornoCustasProtesto},
    {"34", toRetornoCustasSustacao}, {"35", toRetornoCustasCartorioDistribuidor}, {"36", toRetornoCustasEdital},
    {"37", toRetornoTarifaEmissaoBoletoEnvioDuplicata}, {"38", toRetornoTarifaInstrucao},
    {"39", toRetornoTarifaOcorrencias}, {"40", toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata},
    {"41", toRetornoDebitoMensalTarifasExtradoPosicao}, {"42", toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {"43", toRetornoDebitoMensalTarifasManutencaoTitulosVencidos}, {"44", toRetornoDebitoMensalTarifasOutrasOcorrencias},
    {"45", toRetornoDebitoMensalTarifasProtestos}, {"46", toRetornoDebitoMensalTarifasSustacaoProtestos},
    {"47", toRetornoBaixaTransferenciaParaDesconto}, {"48", toRetornoCustasSustacaoJudicial},
    {"51", toRetornoTarifaMensalRefEntradasBancosCorrespCarteira}, {"52", toRetornoTarifaMensalBaixasCarteira},
    {"53", toRetornoTarifaMensalBaixasBancosCorrespCarteira}, {"54", toRetornoTarifaMensalLiquidacoesCarteira},
    {"55", toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira}, {"56", toRetornoCustasIrregularidade},
    {"57", toRetornoInstrucaoCancelada}, {"59", toRetornoBaixaCreditoCCAtravesSispag},
    {"60", toRetornoEntradaRejeitadaCarne}, {"61", toRetornoTarifaEmissaoAvisoMovimentacaoTitulos},
    {"62", toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos}, {"63", toRetornoTituloSustadoJudicialmente},
    {"64", toRetornoEntradaConfirmadaRateioCredito}, {"65", toRetornoChequePendenteCompensacao},
    {"69", toRetornoChequeDevolvido}, {"71", toRetornoEntradaRegistradaAguardandoAvaliacao},
    {"72", toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp}, {"73", toRetornoConfirmacaoEntradaCobrancaSimples},
    {"74", toRetornoInstrucaoNegativacaoExpressaRejeitada}, {"75", toRetornoConfRecebimentoInstEntradaNegativacaoExpressa},
    {"76", toRetornoChequeCompensado}, {"77", toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa},
    {"78", toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa}, {"79", toRetornoLiquidadoParcialmente},
    {"79", toRetornoNegativacaoExpressaInformacional}, {"80", toRetornoConfEntradaNegativacaoExpressaTarifa},
    {"82", toRetornoConfCancelamentoNegativacaoExpressaTarifa},
    {"83", toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa},
    {"85", toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica}, {"86", toRetornoTarifaEmailCobrancaAtivaEletronica},
    {"87", toRetornoTarifaSMSCobrancaAtivaEletronica},
    {"88", toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {"89", toRetornoTarifaMensalEmailCobrancaAtivaEletronica}, {"90", toRetornoTarifaMensalSMSCobrancaAtivaEletronica},
    {"91", toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa},
    {"92", toRetornoTarifaMensalCancelamentoNegativacaoExpressa},
    {"93", toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao},
};
// Used from type to code only. Code 79 stands for two types, a partial settlement and an
// informational one, which is harmless in this direction but would be ambiguous in the other.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaCodigos{kCodigos, "02", toTipoOcorrenciaNenhum};
// The codes a return reads: four only.
constexpr TOcorrencia kLidos[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"}, {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"}, {"07", toRetornoBaixaSimples, "07-Baixa Simples"},
};
// Used from code to type and from code to text, never to find a code, so no code is given to fall
// back on.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaLidos{kLidos, nullptr, toTipoOcorrenciaNenhum};
constexpr TOcorrencia kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa}, {"08", toRemessaAlterarSeuNumero},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtesto}, {"11", toRemessaProtestoFinsFalimentares},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa}, {"30", toRemessaExcluirSacadorAvalista},
    {"31", toRemessaOutrasAlteracoes}, {"34", toRemessaBaixaporPagtoDiretoCedente}, {"35", toRemessaCancelarInstrucao},
    {"37", toRemessaAlterarVencimentoSustarProtesto}, {"38", toRemessaCedenteDiscordaSacado},
    {"47", toRemessaCedenteSolicitaDispensaJuros},
};
// Serves the reading of remittance codes. The detail record does not consult it, since its
// movement is fixed at "01".
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaRemessa{kRemessa, "01", toRemessaRegistrar};

// The reasons the bank's manual words here; the other codes of its lists answer the default.
struct TMotivo {
    // The occurrence whose list the reason belongs to; the number alone does not identify a text.
    TDOZuTipoOcorrencia Tipo;
    // Kept as a number because reasons are not limited to two digits: a cancelled instruction has
    // 1156 and 2261.
    int Codigo;
    // Holds accented UTF-8 text, so it has to be decoded as such when it is turned into a QString.
    const char *Texto;
};
// Searched from the top by type and number together, the first match giving the text. The order of
// the rows does not matter while no pair is repeated.
constexpr TMotivo kMotivos[] = {
    {toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
    {toRetornoInstrucaoCancelada, 2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
    {toRetornoBaixaRejeitada, 5, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {toRetornoAlegacaoDoSacado, 1339, "NÃO RECEBEU A MERCADORIA"},
    {toRetornoCobrancaContratual, 41, "AUTOMATICAMENTE REJEITADA"},
    {toRetornoRegistroRecusado, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
};
// clang-format on

const TDOZuBancoVortx::TValores &V(const TContextoBoleto &c) { return static_cast<const TDOZuBancoVortx &>(c.Banco).Valores(); }

QString SemAcento(const QString &ATexto) { return TPZ_String::SemAcento(ATexto); }

}  // namespace

// The widths fit the free field: agency 4, account 9 plus its digit, and number 11 make 25.
TDOZuBancoVortx::TDOZuBancoVortx(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 7;
    fpNome = QStringLiteral("VORTX");
    fpNumero = 310;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 3;
    fpCodigosMoraAceitos = QStringLiteral("012");
}

// Converts a field to an integer or stops with a message naming the title, the field and the text
// found. Empty text and letters are refused. Leading zeros are lost, "00012" becoming 12, which is
// why the callers pad the result again. The title may be null, and the message then has no number.
qint64 TDOZuBancoVortx::Inteiro32(const TDOZuTitulo *ATitulo, const char *ACampo, const QString &ATexto)
{
    bool lOk = false;
    // The limit is that of a 32-bit int, 2147483647. An eleven-digit text above it fails the
    // conversion and is reported like any other text that is not an integer.
    const int lValor = ATexto.trimmed().toInt(&lOk);
    if (!lOk)
        throw EDOZuBoleto(QStringLiteral("Título %1: %2 \"%3\" não é um número inteiro.")
                              .arg(ATitulo ? ATitulo->NossoNumero() : QString(), QString::fromLatin1(ACampo), ATexto));
    return lValor;
}

// --- numbers

QString TDOZuBancoVortx::CalcularModulo11(const QString &ATexto)
{
    // The standard setup comes first and the weights 9 to 2 after it, so that these are the
    // weights in force when Calcular runs. The calculator is a member shared between calls, so its
    // result is read before anything else uses it.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorInicial(9);
    fpModulo.SetMultiplicadorFinal(2);
    fpModulo.SetDocumento(ATexto);
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal();
    // The remainder itself is the digit, with no subtraction from 11. A remainder of 7 gives "7",
    // while 10 would need two characters and becomes "0" as well.
    return r == 0 || r == 10 ? QStringLiteral("0") : QString::number(r);
}

QString TDOZuBancoVortx::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The number is parsed and padded back to 11, so "123" and "00000000123" get the same digit. A
    // number that does not parse throws here.
    return CalcularModulo11(PadLeft(QString::number(Inteiro32(&ATitulo, "NossoNumero", ATitulo.NossoNumero())), 11, u'0'));
}

QString TDOZuBancoVortx::CalcularDigitoCodigoBarras(const QString &ACodigoBarras)
{
    const QString lDigito = CalcularModulo11(ACodigoBarras);
    // The check digit of a boleto barcode cannot be zero, so remainders 0 and 10, both "0" after
    // the shared calculation, are printed as "1".
    return lDigito == u"0" ? QStringLiteral("1") : lDigito;
}

QString TDOZuBancoVortx::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Account and digit are read as one integer: "12345" with "6" becomes "0000123456". A digit
    // that is a letter is therefore refused, as is an account that with its digit exceeds the
    // 32-bit range. Agency, account and number take 4, 10 and 11 positions.
    return PadLeft(QString::number(Inteiro32(&ATitulo, "Cedente.Agencia", c.Agencia())), 4, u'0') +
           PadLeft(QString::number(Inteiro32(&ATitulo, "Cedente.Conta", c.Conta() + c.ContaDigito())), 10, u'0') +
           PadLeft(QString::number(Inteiro32(&ATitulo, "NossoNumero", ATitulo.NossoNumero())), 11, u'0');
}

QString TDOZuBancoVortx::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The number is printed as the title holds it, while the digit beside it is worked out over
    // the number padded to 11.
    return ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoVortx::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    const QString lCodigo = c.CodigoCedente();
    // The last character of the company code is printed as its digit: agency "12" and code
    // "1234567" give "0012/123456-7". An empty code leaves just the separators after the agency.
    return PadLeft(QString::number(Inteiro32(&ATitulo, "Cedente.Agencia", c.Agencia())), 4, u'0') + u'/' +
           lCodigo.left(lCodigo.size() - 1) + u'-' + lCodigo.right(1);
}

void TDOZuBancoVortx::DefineNossoNumeroEDigito(const TDOZuTitulo &ATitulo, QString &ANossoNumero, QString &ADigito)
{
    // Both outputs receive a value before the early return below, so the caller's previous title
    // does not show through.
    ANossoNumero = QStringLiteral("0");
    ADigito = QStringLiteral("0");
    // When the bank issues the boleto and assigns the number, zeros are sent with digit "0" and no
    // digit is calculated. In any other case an empty number goes on to the calculation, which
    // throws. A run of zeros counts as unassigned just at the full length.
    if (Boleto().Cedente().ResponEmissao() == tbBancoEmite &&
        (ATitulo.NossoNumero().isEmpty() || ATitulo.NossoNumero() == QString(DOZuBanco()->TamanhoMaximoNossoNum(), u'0'))) {
        ANossoNumero = QString(fpTamanhoMaximoNossoNum, u'0');
        return;
    }
    ANossoNumero = ATitulo.NossoNumero();
    ADigito = CalcularDigitoVerificador(ATitulo);
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoVortx::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The codes recognised are the four of kLidos, so 6 is looked up as "06" and read as a
    // settlement, while 11 has no row here even though TipoOcorrenciaToCod can write it.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaLidos.Membro(c); });
}

QString TDOZuBancoVortx::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) { return kTabelaCodigos.Codigo(ATipoOcorrencia); }

QString TDOZuBancoVortx::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The two tables meet here: the code comes from the long list and the text from the short one.
    // Code 06 has its text, whereas a toRetornoTituloEmSer gets code 11, for which the short list
    // has no row.
    return kTabelaLidos.Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoVortx::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // Refused entries of the booklet share the registration's list.
    const TDOZuTipoOcorrencia lLista =
        ATipoOcorrencia == toRetornoEntradaRejeitadaCarne ? toRetornoRegistroRecusado : ATipoOcorrencia;
    // The substituted type is the one compared, so reason 4 of a refused booklet entry finds the
    // invalid state text listed under toRetornoRegistroRecusado.
    for (const TMotivo &m : kMotivos)
        if (m.Tipo == lLista && m.Codigo == ACodMotivo)
            return QString::fromUtf8(m.Texto);
    return ComumCnab400::OutrosMotivos(ACodMotivo, 2);
}

TDOZuTipoOcorrencia TDOZuBancoVortx::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaRemessa.Membro(c); });
}

// --- files

QString TDOZuBancoVortx::CalcularNomeArquivoRemessa()
{
    const TDOZuBoleto &b = Boleto();
    // A name set by the user is taken as it stands. It is not numbered, and whether the file
    // already exists is not looked at.
    if (!b.NomeArqRemessa().isEmpty())
        return CaminhoNaPasta(b.DirArqRemessa(), b.NomeArqRemessa());
    const QString lPrefixo = b.PrefixArqRemessa().isEmpty() ? QStringLiteral("CVX") : b.PrefixArqRemessa();
    const QString lExtensao = b.Homologacao() ? QStringLiteral(".TST") : QStringLiteral(".REM");
    // Without a set name, the file is called by prefix, day as six digits and account padded to
    // nine, to which a two-digit number and the extension are added. Account "12345" on the first
    // file of a day ends in "00001234501.REM".
    const QString lBase = lPrefixo + FormatDateTime(QStringLiteral("ddmmyy"), b.Agora()) +
                          PadLeft(b.Cedente().Conta(), 9, u'0');
    // Takes the first number whose file does not exist. Test and production files are counted
    // apart because the extension is part of the path tested. Nothing is created here, so a second
    // call before the file is written returns the same name.
    for (int n = 1; n <= 99; ++n) {
        const QString lCaminho = CaminhoNaPasta(b.DirArqRemessa(), lBase + PadLeft(QString::number(n), 2, u'0') + lExtensao);
        if (!QFileInfo::exists(lCaminho))
            return lCaminho;
    }
    // The number has two digits, so after 99 the search stops with an error instead of returning
    // the path of an existing file.
    throw EDOZuBoleto(QStringLiteral("Todos os 99 nomes de arquivo de remessa do dia já existem em %1").arg(b.DirArqRemessa()));
}

// Refusing at the header stops a CNAB 240 remittance before any title is turned into text.
QString TDOZuBancoVortx::GerarRegistroHeader240(int) { throw Exception(QStringLiteral("CNAB240 não permitido para o layout deste banco.")); }
// The list is not examined, so a CNAB 240 return is refused whatever it contains.
void TDOZuBancoVortx::LerRetorno240(TStringList &) { throw Exception(QStringLiteral("CNAB240 não permitido para o layout deste banco.")); }

using TContextoFontes = TContextoBoleto;

namespace {

// Shared by the detail and the trailer, which keeps both numbering their lines from the same
// source.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);

QString Mensagem12(const TDOZuTitulo &t)
{
    // Joins the message lines with spaces, so "AB" and "CD" become "AB CD".
    QString lTexto = t.Mensagem().Text();
    // The pair is replaced before the single line feed; in the reverse order each carriage return
    // would be left behind in the text.
    lTexto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    lTexto.replace(u'\n', u' ');
    // The break after the last line has become a space as well, and this takes that one off.
    if (lTexto.endsWith(u' ') && t.Mensagem().Count() > 0)
        lTexto.chop(1);
    // Cut after the accents are removed, so that the final text fits the twelve positions 315 to
    // 326.
    return SemAcento(lTexto).left(12);
}

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Num,     FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao())},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", SemAcento(c.Cedente().Nome()))},
    { 77,  79, Fixo,    "310"},
    { 80,  94, Alfa,    "Vortx"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 110, Brancos},
    {111, 117, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {118, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// The fields follow one another without gaps up to position 400. Those taken from the prepared
// values need GerarRegistroTransacao400 to have filled them for this title. City and state share
// one field: the city is cut or padded to exactly ten characters so that the state begins at
// position 345. Agency and account throw when they are not integers.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   3, Fixo,    "100"},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  24, Num,     FONTE("Carteira", c.T().Carteira().trimmed())},
    { 25,  29, Num,     FONTE("Cedente.Agencia", TDOZuBancoVortx::Inteiro32(c.Titulo, "Cedente.Agencia", c.Cedente().Agencia()))},
    { 30,  30, Num,     FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},
    { 31,  37, Num,     FONTE("Cedente.Conta", TDOZuBancoVortx::Inteiro32(c.Titulo, "Cedente.Conta", c.Cedente().Conta()))},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  65, Fixo,    "310"},
    { 66,  66, Alfa,    FONTE("Multa", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0"))},
    { 67,  70, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()))},
    { 71,  81, Num,     VALOR(NossoNumero)},
    { 82,  82, Alfa,    VALOR(Digito)},
    { 83,  92, Brancos},
    { 93,  93, Alfa,    FONTE("Cedente.ResponEmissao", c.Cedente().ResponEmissao() == tbCliEmite ? QStringLiteral("2")
                                                                                              : QStringLiteral("1"))},
    { 94, 108, Brancos},
    {109, 110, Fixo,    "01"},
    {111, 120, Num,     FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 147, Fixo,    "00000000"},
    {148, 149, AlfaDireita, VALOR(Especie)},
    {150, 150, Fixo,    "A"},
    {151, 156, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {157, 158, Num,     FONTE("Instrucao1", c.T().Instrucao1().trimmed())},
    {159, 160, Num,     FONTE("Instrucao2", c.T().Instrucao2().trimmed())},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     VALOR(DataDesconto)},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", SemAcento(c.T().Sacado().NomeSacado()))},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", SemAcento(c.T().Sacado().Logradouro().trimmed() + u' ' +
                                                           c.T().Sacado().Numero().trimmed() + u' ' +
                                                           c.T().Sacado().Complemento().trimmed()))},
    {315, 326, Alfa,    FONTE("Mensagem", Mensagem12(c.T()))},
    {327, 334, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 394, Alfa,    FONTE("Sacado.Cidade", SemAcento(c.T().Sacado().Cidade().left(10).trimmed()).leftJustified(10, u' ', true) +
                                               c.T().Sacado().UF().trimmed())},
    {395, 400, Num,     kSequencia},
};
// Carries no totals: apart from the record type and the line number, the trailer is blank.
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The header takes no sequence because its field table already ends in a fixed 000001. Detail and
// trailer are numbered from the lines before them plus one.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoVortx::LayoutCnab400() const
{
    // Built once, on the first call, over the standard CNAB 400 layout, and kept until the program
    // ends, so callers may hold the reference.
    static const TLayoutCnabBoleto lLayout("Vortx CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

void TDOZuBancoVortx::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // FValores is reused for each title; the four values the detail table reads, number, digit,
    // discount date and kind, are assigned below before the record is built.
    TValores &v = FValores;
    DefineNossoNumeroEDigito(ATitulo, v.NossoNumero, v.Digito);
    // The document number goes to a numeric field, so unaccented letters are refused with a
    // message meant for the user before the record is attempted.
    for (const QChar ch : ATitulo.NumeroDocumento())
        if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'))
            throw Exception(QStringLiteral("Para o banco Vórtx o campo Número documento pode conter apenas números"));
    // Interest is written as an amount per day, with no field to say otherwise. The test does not
    // look at the amount, so a title without interest must also be set to cjValorDia.
    if (ATitulo.CodigoMoraJuros() != cjValorDia)
        throw Exception(QStringLiteral("Para o banco Vórtx os tipos aceitos para a propriedade \"CodigoMoraJuros\" são: [cjValorDia]."));
    // A date of zero means none was given, and a discount without one would have no limit to
    // write.
    if (ATitulo.ValorDesconto() > Currency() && ATitulo.DataDesconto() == 0)
        throw Exception(QStringLiteral("Para o banco Vórtx informe a propriedade \"DataDesconto\" quando o \"ValorDesconto\" for maior que zero."));
    // The detail writes "01" for pFisica and "02" for everything else, so without this check a
    // third kind of person would go out as a company.
    if (ATitulo.Sacado().Pessoa() != pFisica && ATitulo.Sacado().Pessoa() != pJuridica)
        throw Exception(QStringLiteral("Para o banco Vórtx os tipos aceitos para a propriedade \"Sacado.Pessoa\" são: [pFisica, pJuridica]."));
    // Without a discount the field is zeros, even if the title carries a discount date.
    v.DataDesconto = ATitulo.ValorDesconto() > Currency() ? FormatDateTime(QStringLiteral("ddmmyy"), ATitulo.DataDesconto())
                                                          : QStringLiteral("000000");
    // Two abbreviations are translated, compared exactly and without trimming. Other kinds are
    // passed on, so a title may carry the bank's code directly.
    v.Especie = ATitulo.EspecieDoc() == u"DM" ? QStringLiteral("01") : ATitulo.EspecieDoc() == u"DS" ? QStringLiteral("12")
                                                                                                    : ATitulo.EspecieDoc();
    // The field has two positions, 148 and 149, so a longer kind keeps its first two characters.
    v.Especie = v.Especie.left(2);
    TContextoBoleto c(*this, &ATitulo);
    // The checks above have all passed by now. A title that fails one throws before the list is
    // touched and leaves no partial line in the remittance.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

// --- return

namespace {

// Dereferences the context's title without a test, so it is for detail lines, where a title has
// been set.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using LV = const TLidoCnab;

// Finishes a title after its field table. It relies on the occurrence and the kind already being
// in place, because the reason texts and the default kind depend on them.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    // The cedente is replaced by what the file says just when the boleto asks for it. Positions 31
    // to 37 supply both the company code and the account, and successive details assign them
    // again.
    if (c.Boleto.LeCedenteRetorno()) {
        TDOZuCedente &lCedente = c.Boleto.Cedente();
        lCedente.SetCodigoCedente(Trecho(ALinha, 31, 37));
        lCedente.SetNome(c.NomeCedente);
        t.SetCarteira(Trecho(ALinha, 22, 24));
        lCedente.SetAgencia(Trecho(ALinha, 26, 29));
        lCedente.SetConta(Trecho(ALinha, 31, 37));
    }
    // The code is read again from the line, because 24 and 27 and 32 are not among the codes
    // kLidos turns into types and could not be told apart by the title's type.
    const int lCodigo = int(LerInteiroCnab(TrechoCnab(ALinha, 109, 110), 0));
    // These codes carry reasons in five pairs of characters, from 319-320 to 327-328.
    if (lCodigo == 3 || lCodigo == 24 || lCodigo == 27 || lCodigo == 32)
        for (int lDe = 319; lDe <= 327; lDe += 2) {
            // A pair of "00" is an empty slot. It is skipped without ending the loop, so a reason
            // after a gap is still read.
            const QString lMotivo = Trecho(ALinha, lDe, lDe + 1);
            if (lMotivo == u"00")
                continue;
            // The code and its text are added together, which keeps the two lists aligned by
            // index.
            t.MotivoRejeicaoComando().Add(lMotivo);
            t.DescricaoMotivoRejeicaoComando().Add(
                c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), int(LerInteiroCnab(lMotivo, 0))));
        }
    // A blank kind in positions 174 and 175 is taken as "DM", so a title read from the file does
    // not end up without one.
    if (t.EspecieDoc().trimmed().isEmpty())
        t.SetEspecieDoc(QStringLiteral("DM"));
}

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, LV &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, LV &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {109, 113, L::Inteiro,    "NumeroArquivo", [](C &c, LV &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// Maps columns of a detail line to the title. Dates that may be absent are tested for zeros before
// being assigned.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(71, 81, NossoNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, LV &l) {
        // The conversion goes through the bank's virtual method, so the number read here becomes a
        // type by the same rule callers get.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    {174, 175, L::Aparado,    "EspecieDoc", [](C &c, LV &l) { T(c).SetEspecieDoc(l.Texto.toString()); }},
    {147, 152, L::DataDDMMYY, "Vencimento", [](C &c, LV &l) {
        // "000000" reads as zero and means no due date; the title's date is then left alone
        // instead of receiving a meaningless one.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetVencimento(l.Data); }},
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,      "ValorMoraJuros", [](C &c, LV &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    {296, 301, L::DataDDMMYY, "DataCredito", [](C &c, LV &l) {
        // The same rule for the credit date, which is zeros while there is no credit to report.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetDataCredito(l.Data); }},
};
// Detail lines begin with "1", and each starts a new title.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

constexpr TRetornoCnabBoleto kRetorno{"Vortx retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, {}, nullptr};

}  // namespace

// The description is a constant of this source with static lifetime, so the reference does not
// depend on the bank object.
const TRetornoCnabBoleto &TDOZuBancoVortx::RetornoCnab400() const { return kRetorno; }

void TDOZuBancoVortx::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // The bank number is looked for at position 77, the same place the remittance header writes
    // "310". The file name and the bank's name are passed along with it; the layout argument is
    // not needed.
    ConferenciaRetorno::ConferirNumeroBanco(AHeader, 77, fpNumero, Boleto().NomeArqRetorno(), fpNome);
}
