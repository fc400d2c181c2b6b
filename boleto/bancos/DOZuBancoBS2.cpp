// BS2: numbers, code tables, file names and the CNAB 400 both ways as tables (header, detail 1,
// record 2 of portfolio 41, trailer; the return's detail 1).
#include "boleto/bancos/DOZuBancoBS2.h"

#include <QFileInfo>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kCodigos[] = {
    {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"06", toRetornoLiquidado},
    {"09", toRetornoBaixaManualConfirmada}, {"10", toRetornoBaixaAutomatica}, {"99", toRetornoInstrucaoRejeitada},
};
// Serves the direction from type to code, and from code to text. Rows with no third element carry
// no description. Reading a return does not come here but goes through kCodigos, and the two are
// not mirror images: code 10 is read as toRetornoBaixaAutomatica, while here 10 belongs to
// toRetornoBaixaPorTerSidoLiquidado. A change to one table does not reach the other.
constexpr TOcorrencia kTipos[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"}, {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"04", toRetornoAlteracaoDadosNovaEntrada}, {"05", toRetornoAlteracaoDadosBaixa},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"}, {"07", toRetornoLiquidadoParcialmente, "07-Baixa Simples"},
    {"08", toRetornoLiquidadoEmCartorio}, {"09", toRetornoBaixaSimples}, {"10", toRetornoBaixaPorTerSidoLiquidado},
    {"11", toRetornoTituloEmSer}, {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado},
    {"14", toRetornoVencimentoAlterado}, {"15", toRetornoBaixaRejeitada}, {"16", toRetornoInstrucaoRejeitada},
    {"17", toRetornoAlteracaoDadosRejeitados}, {"18", toRetornoCobrancaContratual},
    {"19", toRetornoRecebimentoInstrucaoProtestar}, {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
    {"21", toRetornoRecebimentoInstrucaoNaoProtestar}, {"23", toRetornoEncaminhadoACartorio},
    {"24", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente}, {"25", toRetornoAlegacaoDoSacado},
    {"26", toRetornoTarifaAvisoCobranca}, {"27", toRetornoTarifaExtratoPosicao},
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
    {"78", toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa}, {"79", toRetornoNegativacaoExpressaInformacional},
    {"80", toRetornoConfEntradaNegativacaoExpressaTarifa}, {"82", toRetornoConfCancelamentoNegativacaoExpressaTarifa},
    {"83", toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa},
    {"85", toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica}, {"86", toRetornoTarifaEmailCobrancaAtivaEletronica},
    {"87", toRetornoTarifaSMSCobrancaAtivaEletronica}, {"88", toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {"89", toRetornoTarifaMensalEmailCobrancaAtivaEletronica}, {"90", toRetornoTarifaMensalSMSCobrancaAtivaEletronica},
    {"91", toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa}, {"92", toRetornoTarifaMensalCancelamentoNegativacaoExpressa},
    {"93", toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao},
};
// Code "01" has no row here; CodOcorrenciaToTipoRemessa supplies it next to the table, paired with
// toRemessaRegistrar.
constexpr TOcorrencia kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa}, {"08", toRemessaAlterarSeuNumero},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtesto}, {"11", toRemessaProtestoFinsFalimentares},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa}, {"30", toRemessaExcluirSacadorAvalista},
    {"31", toRemessaOutrasAlteracoes}, {"34", toRemessaBaixaporPagtoDiretoCedente}, {"35", toRemessaCancelarInstrucao},
    {"37", toRemessaAlterarVencimentoSustarProtesto}, {"38", toRemessaCedenteDiscordaSacado},
    {"47", toRemessaCedenteSolicitaDispensaJuros},
};
// The texts the bank's list is known by; its other codes answer "NN - Outros Motivos".
constexpr ComumCnab400::TMotivo kMotivos[] = {
    {toRetornoRegistroRecusado, 3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {toRetornoRegistroRecusado, 7, "VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {toRetornoInstrucaoRejeitada, 1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {toRetornoBaixaRejeitada, 8, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {toRetornoAlegacaoDoSacado, 1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
    {toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
};
// clang-format on

}  // namespace

// The widths set here must agree with the column tables and string cuts below. The number's 11
// characters, for instance, are what MontarCampoNossoNumero counts on when it drops the first one
// and appends the digit.
TDOZuBancoBS2::TDOZuBancoBS2(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 6;
    fpNome = QStringLiteral("Banco Bs2");
    fpNumero = 218;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = QStringLiteral("012");
    // Version 1 decides several branches until a caller changes it: the check digit for remainders
    // 0 and 1 is "1", the issuer column gets "0", and columns 195 to 218 of the detail carry the
    // fine and the payment limit date instead of blanks and the rebate.
    fpLayoutVersaoArquivo = 1;
}

QString TDOZuBancoBS2::GetLocalPagamento() { return QStringLiteral("Pagável em qualquer banco, mesmo após vencimento"); }

// --- numbers

// Módulo 11 of the number alone, weights 2 to 9: remainders 0 and 1 give "1" before layout
// version 6 and "0" from it.
QString TDOZuBancoBS2::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // fpModulo is shared by the whole object, so the standard weights are set again before each
    // calculation; settings left by another calculation would otherwise change the digit.
    fpModulo.CalculoPadrao();
    fpModulo.SetDocumento(ATitulo.NossoNumero());
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal();
    // 11 minus the remainder would give 11 or 10 here, two characters where the printed number has
    // room for one, hence the fixed digit.
    if (r <= 1)
        return fpLayoutVersaoArquivo < 6 ? QStringLiteral("1") : QStringLiteral("0");
    // The remainder is 2 to 10 at this point, so the result is a single digit from 9 down to 1; a
    // remainder of 4 gives "7".
    return QString::number(11 - r);
}

QString TDOZuBancoBS2::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The first character is left out of the text but still counts in the digit, which is
    // calculated over the whole number. "01234567890" gives "1234567890" plus the digit: 11
    // characters, the exact width of columns 60 to 70 of the detail.
    return ATitulo.NossoNumero().mid(1, 10) + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoBS2::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    // Comes from the beneficiary alone, so the title is ignored and every title of the boleto
    // prints the same agency and code.
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + u'/' + c.CodigoCedente();
}

// "001", the code (10), the printed number (11) and "8".
QString TDOZuBancoBS2::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // 3 + 10 + 11 + 1 makes the 25 positions of the barcode's free field. That holds only while
    // the code has at most ten characters and the number its full eleven, since nothing here
    // checks the final length.
    return QStringLiteral("001") + PadLeft(Boleto().Cedente().CodigoCedente(), 10, u'0') + MontarCampoNossoNumero(ATitulo) + u'8';
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoBS2::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The keys are two-character texts, so code 2 has to be looked up as "02"; ComDoisDigitos
    // bridges the int and the text. Being static, the table can be used by the lambda without a
    // capture.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kCodigos, "02", toTipoOcorrenciaNenhum};
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return l.Membro(c); });
}

namespace {
// Kept in one function so that TipoOcorrenciaToCod and TipoOcorrenciaToDescricao read the same
// table; the description is found by the code the first one returns, and separate tables could
// pair a code with another code's text.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Tipos()
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kTipos, "02", toRetornoOutrasOcorrencias};
    return l;
}
}  // namespace

QString TDOZuBancoBS2::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) { return Tipos().Codigo(ATipoOcorrencia); }

QString TDOZuBancoBS2::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes from type to code and then from code to text: toRetornoLiquidado becomes "06" and then
    // "06-Liquidação Normal".
    return Tipos().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoBS2::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // One list serves both rejected entries.
    const TDOZuTipoOcorrencia lTipo = ATipoOcorrencia == toRetornoEntradaRejeitadaCarne ? toRetornoRegistroRecusado : ATipoOcorrencia;
    // Rows are matched on both type and reason number, so the same number can mean different
    // things: 1 is one text under toRetornoInstrucaoRejeitada and another under
    // toRetornoRegistroConfirmado. A toRetornoEntradaRejeitadaCarne with reason 3 finds the
    // toRetornoRegistroRecusado row, thanks to the swap above.
    return ComumCnab400::TextoMotivo(kMotivos, lTipo, ACodMotivo, 2);
}

TDOZuTipoOcorrencia TDOZuBancoBS2::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kRemessa, "01", toRemessaRegistrar};
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return l.Membro(c); });
}

QString TDOZuBancoBS2::EspecieDocToCod(const QString &AEspecie)
{
    // Upper case first, so "dm" and "DM" give the same code. An empty or unlisted kind falls
    // through to "9".
    const QString lEspecie = AEspecie.toUpper();
    return lEspecie == u"DM" ? QStringLiteral("0") : lEspecie == u"DS" ? QStringLiteral("6") : QStringLiteral("9");
}

QString TDOZuBancoBS2::CodToEspecieDoc(QChar ACodigo)
{
    // A character that is no digit, such as a blank column, counts as 0 and therefore reads as
    // "DM". LerDetalhe relies on the same default when the line is too short to hold the column.
    const int lCodigo = ACodigo.isDigit() ? ACodigo.digitValue() : 0;
    return lCodigo == 0 ? QStringLiteral("DM") : lCodigo == 1 ? QStringLiteral("DS") : QStringLiteral("OUT");
}

// --- files

QString TDOZuBancoBS2::CalcularNomeArquivoRemessa()
{
    const TDOZuBoleto &b = Boleto();
    // A name chosen by the caller is returned as it is, without looking at whether the file
    // exists; the search for a free number applies to generated names only.
    if (!b.NomeArqRemessa().isEmpty())
        return CaminhoNaPasta(b.DirArqRemessa(), b.NomeArqRemessa());
    const QString lBase = QStringLiteral("BS2_REM_") + FormatDateTime(QStringLiteral("ddmmyyyy"), b.Agora()) + u'_';
    // The search starts at 00 every time, so a number whose file was removed is used again: with
    // 00 and 02 present the answer is 01. Two digits in the name set the limit of 99.
    for (int n = 0; n <= 99; ++n) {
        const QString lCaminho = CaminhoNaPasta(b.DirArqRemessa(), lBase + PadLeft(QString::number(n), 2, u'0') + QStringLiteral(".rem"));
        // The component takes the name by creating the file, asking again when another took it.
        if (!QFileInfo::exists(lCaminho))
            return lCaminho;
    }
    // Stopping here keeps an existing remittance from being overwritten or the name from growing
    // past its two digits.
    throw EDOZuBoleto(QStringLiteral("Todos os 100 nomes de arquivo de remessa do dia já existem em %1").arg(b.DirArqRemessa()));
}

// --- remittance

void TDOZuBancoBS2::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // The header table reads the number from this field through BS2(c).NumeroRemessa(), for
    // columns 390 to 394, so it must be stored before MontarRegistro runs.
    FNumeroRemessa = ANumeroRemessa;
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // Takes the count before the new line is added. The header itself does not depend on it, as
    // its sequence is the fixed "000001".
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoBS2::GerarRegistroTransacao400(const TDOZuTitulo &t, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // One set of values is reused for all titles and never cleared. Each member is assigned below
    // on every path before the detail is built; a new member has to follow the same rule, or a
    // title would go out with the previous one's value.
    TValores &v = FValores;
    const TDOZuSacadoAvalista &a = t.Sacado().SacadoAvalista();
    // A guarantor of another kind goes as a company.
    v.TipoAvalista = a.CNPJCPF().isEmpty() ? QStringLiteral("0") : a.Pessoa() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    v.TipoSacado = ComumCnab400::TipoSacado(t, "99");
    // Only a write-off request goes out as "09"; every other occurrence of the title is sent as
    // "01".
    v.Movimento = t.OcorrenciaOriginal().Tipo() == toRemessaBaixar ? QStringLiteral("09") : QStringLiteral("01");
    // PercentualMulta holds either a percentage or, when MultaValorFixo is set, an amount, and
    // both travel as hundredths: 2.5 becomes 250. Rounding comes before the cast because a product
    // such as 114.999... would otherwise be cut to 114. The lines below send it to one of two
    // columns and zero to the other.
    const qint64 lMulta = qint64(Round(t.PercentualMulta() * 100));
    v.MultaTipo = t.MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2");
    v.MultaValor = t.MultaValorFixo() ? lMulta : 0;
    v.MultaPercentual = t.MultaValorFixo() ? 0 : lMulta;
    v.Especie = EspecieDocToCod(t.EspecieDoc());
    // Below layout version 2 the column is "0" whoever issues the boleto. From version 2 on, "N"
    // means the beneficiary issues it and any other arrangement gives "M".
    v.Emissor = fpLayoutVersaoArquivo < 2 ? QStringLiteral("0")
                : Boleto().Cedente().ResponEmissao() == tbCliEmite ? QStringLiteral("N")
                                                                  : QStringLiteral("M");
    // Already has its final width of 11, and the table writes it as stored, so it must not be
    // padded or reformatted on the way.
    v.NossoNumero = MontarCampoNossoNumero(t);
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    TContextoBoleto c(*this, &t);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe1), c));
    if (t.Carteira().trimmed() == u"41") {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe2), c));
    }
}

void TDOZuBancoBS2::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    // Counts the lines written so far, second records included, so the trailer's number continues
    // the sequence. A header and two titles of portfolio 41 make 5 lines and put the trailer at 6.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

// Declared noreturn, which is what lets the two QString functions below end without a return
// statement.
void TDOZuBancoBS2::RecusarCnab240() const { throw Exception(QStringLiteral("Não permitido para o layout deste banco.")); }
QString TDOZuBancoBS2::GerarRegistroHeader240(int) { RecusarCnab240(); }
QString TDOZuBancoBS2::GerarRegistroTransacao240(const TDOZuTitulo &) { RecusarCnab240(); }
void TDOZuBancoBS2::LerRetorno240(TStringList &) { RecusarCnab240(); }

// --- tables

using TContextoFontes = TContextoBoleto;

namespace {

using namespace Cnab;

// The cast is valid only because contexts that reach these tables are built with *this by this
// class. Using the tables with another bank's context would be undefined behaviour.
const TDOZuBancoBS2 &BS2(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBS2 &>(c.Banco); }
const TDOZuBancoBS2::TValores &V(const TContextoBoleto &c) { return BS2(c).Valores(); }
// Switches the meaning of columns 195 to 218 of the detail; the constructor's version 1 makes it
// false.
bool Versao2(const TContextoBoleto &c) { return c.Banco.LayoutVersaoArquivo() >= 2; }

QString SemAcentos(const QString &ATexto) { return RemoverAcentosCnab(ATexto); }

QString PrimeiraChaveNFe(const TDOZuTitulo &ATitulo)
{
    // Guards GetObject(0) against a title with no invoice. Only the first invoice's key is sent,
    // however many the title lists.
    return ATitulo.ListaDadosNFe().Count() > 0 ? ATitulo.ListaDadosNFe().GetObject(0)->ChaveNFe() : QString();
}

// Shared by the detail, the e-mail record and the trailer, so that the three number their lines in
// the same way.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  26, Fixo,    "01REMESSA01COBRANCA       "},
    { 27,  40, Alfa,    FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 41,  46, Brancos},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  94, Fixo,    "218BS2            "},
    { 95, 102, Data("ddmmyyyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {103, 119, Zeros},
    {120, 122, Num,     FONTE("DensidadeGravacao", Inteiro(c.Banco.DensidadeGravacao()))},
    {123, 286, Brancos},
    {287, 289, Num,     FONTE("LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo())},
    {290, 389, Brancos},
    {390, 394, Num,     FONTE("NumeroRemessa", BS2(c).NumeroRemessa())},
    {395, 400, Fixo,    "000001"},
};
// Columns run without gaps from 1 to 400; a changed width must be made up by its neighbours. Two
// areas depend on the version. Before 2, columns 195 to 205 hold the fine in hundredths (2.00 is
// "00000000200") and 206 to 218 the payment limit date followed by five zeros, 8 + 5 = 13. From 2
// on the first is blank and the second holds the rebate in cents, so 10.50 is "0000000001050".
// ComoGuardado is used there because the text is already full width. The discount date depends on
// a discount above zero.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  11, Zeros},
    { 12,  16, Brancos},
    { 17,  17, Alfa,    VALOR(TipoAvalista)},
    { 18,  31, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    { 32,  34, Brancos},
    { 35,  59, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 60,  70, Alfa,    VALOR(NossoNumero), ComoGuardado},
    { 71,  80, Num,     FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente())},
    { 81,  90, Brancos},
    { 91,  91, Alfa,    VALOR(MultaTipo)},
    { 92, 103, Num,     VALOR(MultaValor)},
    {104, 107, Num,     VALOR(MultaPercentual)},
    {108, 109, Num,     FONTE("Carteira", c.T().Carteira().trimmed())},
    {110, 111, Alfa,    VALOR(Movimento), ComoGuardado},
    {112, 121, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {122, 129, Data("ddmmyyyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {130, 142, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {143, 147, Brancos},
    {148, 148, Alfa,    VALOR(Emissor)},
    {149, 149, Alfa,    VALOR(Especie)},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {151, 158, Data("ddmmyyyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {159, 160, Brancos},
    {161, 161, Fixo,    "0"},
    {162, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 181, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto())), {},
      [](const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }},
    {182, 194, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {195, 205, Alfa,    FONTE("PercentualMulta", Versao2(c) ? QString(11, u' ')
                                                            : PadLeft(QString::number(Centavos(c.T().PercentualMulta())), 11, u'0')), ComoGuardado},
    {206, 218, Alfa,    FONTE("Abatimento", Versao2(c) ? PadLeft(QString::number(Centavos(c.T().ValorAbatimento())), 13, u'0')
                                                       : DataOuZeros(c.T().DataLimitePagto(), "ddmmyyyy") + QStringLiteral("00000")), ComoGuardado},
    {219, 220, Alfa,    VALOR(TipoSacado), ComoGuardado},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", SemAcentos(c.T().Sacado().NomeSacado()))},
    {275, 314, Alfa,    FONTE("Sacado.Logradouro", SemAcentos(c.T().Sacado().Logradouro()))},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", SemAcentos(c.T().Sacado().Bairro()))},
    {327, 334, Alfa,    FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", SemAcentos(c.T().Sacado().Cidade()))},
    {350, 351, Alfa,    FONTE("Sacado.UF", SemAcentos(c.T().Sacado().UF()))},
    {352, 391, Alfa,    FONTE("Sacado.NomeSacado", SemAcentos(c.T().Sacado().NomeSacado()))},
    {392, 394, Zeros},
    {395, 400, Num,     kSequencia},
};
// Columns 351 to 394 are 44 wide, the length of an NF-e access key. The record has no title number
// of its own, so what ties it to its title is its position directly after the detail.
constexpr TCampoBoleto kEmailNFe[] = {
    {  1,   1, Fixo,    "2"},
    {  2, 121, Alfa,    FONTE("Sacado.Email", c.T().Sacado().Email())},
    {122, 350, Brancos},
    {351, 394, Num,     FONTE("ListaDadosNFe[0].ChaveNFe", PrimeiraChaveNFe(c.T()))},
    {395, 400, Num,     kSequencia},
};
// Carries no totals: apart from the type and the blanks, the line number is the only content.
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The header has no running sequence because its last columns are the literal "000001"; the other
// records take theirs from the line count that each Gerar method puts in the context.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kEmailNFe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// --- return

TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// Handles the columns that need a condition, which the plain rows of kDetalheRetorno do not
// express.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Column 175 counted from 1 is index 174, hence the test for at least 175 characters before
    // at(); a shorter line reads as '0', which gives "DM".
    T(c).SetEspecieDoc(TDOZuBancoBS2::CodToEspecieDoc(ALinha.size() >= 175 ? ALinha.at(174) : QChar(u'0')));
    // Eight zeros, or a text that is no number, read as 0 and leave the title's due date alone
    // instead of setting an empty date. The credit date below follows the same rule.
    if (LerInteiroCnab(TrechoCnab(ALinha, 146, 153), 0) != 0)
        T(c).SetVencimento(LerData(ALinha, 146, 4, c.Janela));
    if (LerInteiroCnab(TrechoCnab(ALinha, 81, 88), 0) != 0)
        T(c).SetDataCredito(LerData(ALinha, 81, 4, c.Janela));
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using Lido = const TLidoCnab;

constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 95, 102, L::DataDDMMYYYY, "DataArquivo", [](C &c, Lido &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// Columns 120 to 129 fill both SeuNumero and NumeroDocumento with the same trimmed text. The
// occurrence is read as an integer and translated by the bank's own CodOcorrenciaToTipo, so "06"
// becomes 6 and then toRetornoLiquidado.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    {120, 129, L::Aparado,  "SeuNumero", [](C &c, Lido &l) {
        T(c).SetSeuNumero(l.Texto.toString());
        T(c).SetNumeroDocumento(l.Texto.toString()); }},
    CNAB_TEXTO_RETORNO(60, 70, NossoNumero),
    CNAB_TEXTO_RETORNO(108, 109, Carteira),
    {110, 111, L::Inteiro,  "OcorrenciaOriginal", [](C &c, Lido &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_VALOR_RETORNO(154, 166, ValorDocumento),
    CNAB_VALOR_RETORNO(253, 265, ValorRecebido),
    CNAB_DATA_RETORNO(112, 119, DataDDMMYYYY, DataOcorrencia),
};
// Only lines beginning with '1' have a row here, each treated as a new title; further record types
// would need rows of their own.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &) { ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400); }

// Ties the header fields, the detail rows and the line check together. LerHeaderRetorno passes the
// same 400 to the check, so the two widths have to change together.
constexpr TRetornoCnabBoleto kRetorno{"BS2 retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, {}, LerHeaderRetorno};

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoBS2::LayoutCnab400() const
{
    // Built on the first call and kept for the life of the program, which is why the reference
    // here and the pointer in LayoutsDoBanco can be handed out without copying. It extends the
    // standard 400 layout with kRegistros.
    static const TLayoutCnabBoleto lLayout("BS2 CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

const TRetornoCnabBoleto &TDOZuBancoBS2::RetornoCnab400() const { return kRetorno; }
