/*
 * Writes the CNAB 400 remittance of bank 336, builds the fields its boletos print, and translates
 * the bank's occurrence and reason codes. The header computes the assignor's values once and the
 * details reuse them; a detail written without a header computes them itself. Each detail then
 * fills the title's part of FValores, renders its record, and adds a second record when the
 * message does not fit in the first. Both records take their place in the file from the line count
 * of the list, so lines must be added in file order. CNAB 240 calls end in an exception.
 */
#include "boleto/bancos/DOZuBancoC6.h"

#include <span>

#include "Exception.h"
#include "TPZ_Numeric.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"04", toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados (Entrada)"},
    {"05", toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados (Baixa)"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"07", toRetornoLiquidadoAposBaixaOuNaoRegistro, "07-Liquidação após Baixa"},
    {"08", toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {"09", toRetornoBaixaSimples, "09-Baixa Simples"},
    {"10", toRetornoBaixadoViaArquivo, "10-Baixa comandada do cliente arquivo"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoBaixaRejeitada, "15-Baixa rejeitada"},
    {"16", toRetornoInstrucaoRejeitada, "16-Instrução rejeitada"},
    {"17", toRetornoAlteracaoDadosRejeitados, "17-Alterações de dados rejeitados"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirma instrução de protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma instruão de sustação de protesto"},
    {"21", toRetornoRecebimentoInstrucaoNaoProtestar, "21-Confirma instrução de não protestar"},
    {"23", toRetornoEncaminhadoACartorio, "23-Protesto enviado a cartório"},
    {"32", toRetornoBaixaPorProtesto, "32-Baixa por ter sido protestado"},
    {"35", toRetornoAlegacaoDoSacado, "35-Alegações do sacado"},
    {"36", toRetornoCustasEdital, "36-Custas de Edital"},
    {"37", toRetornoCustasSustacaoJudicial, "37-Custas de sustação judicial"},
    {"38", toRetornoTituloSustadoJudicialmente, "38-Título sustado judicialmente"},
    {"65", toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque - Aguardando compensação"},
    {"69", toRetornoChequeDevolvido, "69-Cancelamento de Liquidação por Cheque Devolvido"},
    {"71", toRetornoDevolvidoPeloCartorio, "71-Protesto cancelado pelo Cartório"},
    {"75", toRetornoLiquidadoParcialmente, "75-Pagamento Parcial"},
    {"90", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "90-Instrução de Protesto Rejeitada"},
    {"95", toRetornoAlteracaoUsoCedente, "95-Troca Uso Empresa"},
    {"96", toRetornoTarifaExtratoPosicao, "96-Emissão Extrato Mov. Carteira"},
    {"97", toRetornoDespesasSustacaoProtesto, "97-Tarifa de sustação de protesto"},
    {"98", toRetornoDespesasProtesto, "98-Tarifa de protesto"},
    {"99", toRetornoCustasProtesto, "99-Custas de protesto"},
};
// These rows carry no text, since the remittance side only converts between code and type.
constexpr TOcorrencia kRemessa[] = {
    {"01", toRemessaRegistrar}, {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento}, {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa},
    {"09", toRemessaProtestar}, {"10", toRemessaNaoProtestar}, {"18", toRemessaCancelarInstrucaoProtestoBaixa},
    {"19", toRemessaCancelarInstrucaoProtesto}, {"31", toRemessaOutrasOcorrencias},
    {"34", toRemessaBaixaporPagtoDiretoCedente}, {"90", toRemessaOutrasAlteracoes},
};

// A reason whose text depends on the occurrence it came with. The code is kept as a number, so 0
// here answers for a reason written "0000".
struct TMotivo {
    TDOZuTipoOcorrencia Tipo;
    int Codigo;
    const char *Texto;
};
// The texts the bank's list is known by; its other codes answer the default.
constexpr TMotivo kMotivosPorOcorrencia[] = {
    {toRetornoRegistroRecusado, 9000, "9000-Data vencimento menor que o prazo de aceitação do título"},
    {toRetornoRegistroRecusado, 9021, "9021-Digito do nosso numero inválido"},
    {toRetornoRegistroRecusado, 9052, "9052-Data de desconto 2 inválida"},
    {toRetornoRegistroRecusado, 9090, "9090-Entrada - nosso número já está sendo utilizado para mesmo banco/conta"},
    {toRetornoRegistroRecusado, 9999, "9999-Cep do sacado inválido"},
    {toRetornoAlteracaoDadosRejeitados, 9052, "9052-Data de desconto 2 inválida"},
    {toRetornoLiquidado, 9105, "9105-Crédito retido"},
    {toRetornoLiquidadoParcialmente, 9105, "9105-Crédito retido"},
    {toRetornoAlegacaoDoSacado, 9238, "9238-Pagador Rejeita Boleto"},
    {toRetornoBaixadoViaArquivo, 0, "0000-Baixa comandada cliente arquivo"},
    {toRetornoTituloSustadoJudicialmente, 0, "0000-Título sustado judicialmente"},
};
// Searched after the list above, by code alone; the 0 in the middle only fills the type's place
// and is not read. Code 9052 is in both lists: a refused registration gets the text about discount
// 2, while a settlement gets the one here.
constexpr TCodigoTexto<int> kMotivosPorCodigo[] = {
    {"9024", 0, "9024-Identificação do título inválida"},
    {"9052", 0, "9052-Data de desconto inválida"},
    {"9107", 0, "9107-Tamanho máximo do nosso número para cobrança direta é 10 posições + digito(layout padrao matera/bradesco)"},
};
// clang-format on

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias()
{
    // The values after the rows are the fallbacks: the code for a type not listed, the type for a
    // code not listed, and the text.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kOcorrencias, "02", toRetornoOutrasOcorrencias,
                                                              "02-Entrada Confirmada"};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Remessa()
{
    // The fallbacks here are "01" and toRemessaRegistrar, which are also the first row of the
    // list.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kRemessa, "01", toRemessaRegistrar};
    return l;
}

// The title's message lines, each trimmed, joined by single blanks.
QString MensagemUnida(const TDOZuTitulo &ATitulo)
{
    const TStringList &m = ATitulo.Mensagem();
    QString r;
    for (int i = 0; i < m.Count(); ++i) {
        // The blank goes before every line but the first, so the result never ends in a separator
        // added after the last line.
        if (i > 0)
            r += u' ';
        r += m.Strings(i).trimmed();
    }
    return r;
}

}  // namespace

// The sizes of ten for the number and two for the portfolio are the ones the barcode's free field
// counts on, and the weights 2 to 7 belong to the check digit.
TDOZuBancoC6::TDOZuBancoC6(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("C6BANK");
    fpNumero = 336;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 11;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 22;
    fpLayoutVersaoLote = 0;
    fpDensidadeGravacao.clear();
    fpModuloMultiplicadorInicial = 2;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento.clear();
    fpCodigosMoraAceitos = QStringLiteral("01");
}

// --- numbers

QString TDOZuBancoC6::FormatarDigitoVerificador()
{
    // The digit is 11 minus the remainder, so 4 gives "7". Remainders 1 and 0 would give 10 and
    // 11, which do not fit in one character, and are written "P" and "0". The module must have
    // been calculated before this is called.
    const int r = fpModulo.ModuloFinal();
    return r == 1 ? QStringLiteral("P") : r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

// Beneficiary code (12), number (10), portfolio (2) and "4" when the client prints, "3" when the bank does.
QString TDOZuBancoC6::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // 12 + 10 + 2 + 1 gives the 25 positions of the free field. Only the beneficiary code is
    // padded here, "123" becoming "000000000123"; number and portfolio go in as they stand and
    // must already have their full width.
    return PadLeft(SoDigitos(c.CodigoCedente()), 12, u'0') + ATitulo.NossoNumero() + ATitulo.Carteira() +
           (c.ResponEmissao() == tbCliEmite ? u'4' : u'3');
}

QString TDOZuBancoC6::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) { return ATitulo.NossoNumero(); }

QString TDOZuBancoC6::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Reading the code as an integer drops its leading zeros for print: "000123" is shown as
    // "123".
    return c.Agencia() + QStringLiteral(" / ") + QString::number(LerInteiroCnab(c.CodigoCedente(), 0));
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoC6::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table's keys are two-character texts such as "02", so the integer 2 has to become text
    // before the search.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return Ocorrencias().Membro(c); });
}

QString TDOZuBancoC6::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) { return Ocorrencias().Codigo(ATipoOcorrencia); }

QString TDOZuBancoC6::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The text is found through the code, so a type that is not listed gets the text of the
    // fallback code.
    return Ocorrencias().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

TDOZuTipoOcorrencia TDOZuBancoC6::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return Remessa().Membro(c); });
}

QString TDOZuBancoC6::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) { return Remessa().Codigo(ATipoOcorrencia); }

QString TDOZuBancoC6::DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &ACodigo)
{
    // The search goes from the specific to the general: type and code together, then the code
    // alone, then a generic text. Reversing the first two would hide the texts that depend on the
    // occurrence, as with 9052.
    const int lCodigo = int(LerInteiroCnab(ACodigo, 0));
    for (const TMotivo &m : kMotivosPorOcorrencia)
        if (m.Tipo == ATipo && m.Codigo == lCodigo)
            return QString::fromUtf8(m.Texto);
    // The number is padded back to four digits to match the text keys, which also evens out codes
    // that came without their zeros.
    const QString lQuatro = PadLeft(QString::number(lCodigo), 4, u'0');
    for (const TCodigoTexto<int> &m : kMotivosPorCodigo)
        if (lQuatro == QLatin1StringView(m.Codigo))
            return QString::fromUtf8(m.Texto);
    // A code found in neither list is still shown: 7 gives "0007 - Outros Motivos".
    return lQuatro + QStringLiteral(" - Outros Motivos");
}

// --- remittance

qint64 TDOZuBancoC6::JurosDia(const TDOZuTitulo &ATitulo)
{
    const double lMora = ATitulo.ValorMoraJuros();
    // The negated comparison sends zero, negative values and NaN alike to no interest.
    if (!(lMora > 0))
        return 0;
    const double lDocumento = ATitulo.ValorDocumento().ToDouble();
    // Each kind of interest is brought to an amount per day, with a month taken as 30 days. On a
    // document of 1000.00, a monthly rate of 3 gives 1000 * 3 / 30 / 100 = 1.00, and a daily rate
    // of 0.1 gives the same; a monthly amount of 45.00 gives 1.50. The amount is rounded to two
    // places before it is converted.
    switch (ATitulo.CodigoMoraJuros()) {
    case cjTaxaMensal: return Centavos(TPZ_Numeric::ArredondarABNT(lDocumento * lMora / 30 / 100, 2));
    case cjValorMensal: return Centavos(TPZ_Numeric::ArredondarABNT(lMora / 30, 2));
    case cjTaxaDiaria: return Centavos(TPZ_Numeric::ArredondarABNT(lDocumento * lMora / 100, 2));
    default: return Centavos(lMora);  // a day's value, exempt included
    }
}

void TDOZuBancoC6::ValoresDoArquivo()
{
    // Only the assignor is read here, never a title, which is why one call can serve all the
    // details of a file.
    const TDOZuCedente &c = Boleto().Cedente();
    TValores &v = FValores;
    v.TipoInscricao = DefineTipoInscricao();
    // Letters are kept in this document number, while the CEP below keeps digits only.
    v.CNPJCPF = LetrasEDigitos(c.CNPJCPF());
    v.Conta = c.Conta() + c.ContaDigito();
    v.Nome = c.Nome();
    v.Endereco = c.Logradouro() + u' ' + c.NumeroRes() + u' ' + c.Complemento();
    v.Cidade = c.Cidade();
    v.UF = c.UF();
    v.CEP = SoDigitos(c.CEP());
    // Tells the details that the values above are filled and need not be computed again.
    FArquivoPronto = true;
}

void TDOZuBancoC6::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // The header refreshes the values even if they were filled before, so a new file does not
    // start with the assignor data of an earlier one.
    ValoresDoArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // The count is taken before the record is added, so it is the number of lines ahead of it: 0
    // when the header opens the list.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoC6::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    if (!FArquivoPronto)
        ValoresDoArquivo();  // a detail written without its header
    // The title's fields share one structure with the assignor's, so only those set below change
    // from one detail to the next.
    TValores &v = FValores;
    v.Digito = CalcularDigitoVerificador(ATitulo);
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    // The field comes out exactly two characters wide: "2" becomes " 2", an empty kind becomes two
    // blanks, and longer text is cut.
    v.Especie = DefineEspecieDoc(ATitulo).left(2).rightJustified(2, u' ');
    v.Instrucoes = DefineInstrucoesProtestoBaixa(ATitulo);
    // The two numbers stand in for each other: with only the document number "123" filled, both
    // fields carry "123". They are empty only when the title has neither.
    v.SeuNumero = ATitulo.SeuNumero().isEmpty() ? ATitulo.NumeroDocumento() : ATitulo.SeuNumero();
    v.Documento = ATitulo.NumeroDocumento().isEmpty() ? ATitulo.SeuNumero() : ATitulo.NumeroDocumento();
    v.Juros = JurosDia(ATitulo);
    // Rounding comes before the conversion, which by itself would cut the fraction off.
    v.Multa = qint64(Round(CalcularPadraoMulta(ATitulo)));
    const QString lMensagem = MensagemUnida(ATitulo);
    // A message of 100 characters leaves 30 here and 70 for the second record; one of 30 or fewer
    // leaves Resto empty. Both are set for every title, so no text carries over from the previous
    // one.
    v.Mensagem = lMensagem.left(30);
    v.Resto = lMensagem.mid(30);
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    // This call depends on Resto set above and on the detail already being in the list, since the
    // count passed must include it.
    const QString lRegistro = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    if (!lRegistro.isEmpty())
        ARemessa.Add(lRegistro);
}

// What the detail's 30 characters left of the message, in up to four 80-character parts.
QString TDOZuBancoC6::MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro)
{
    // An empty result tells the caller to add no line.
    if (FValores.Resto.isEmpty())
        return QString();
    TContextoBoleto c(*this, &ATitulo);
    // The record follows the lines already in the list: after a header and a detail the count is
    // 2, so it is number 3.
    c.Sequencia = nRegistro + 1;
    return MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2), c);
}

// This always throws, so the overrides below that should give back a text need no return
// statement.
void TDOZuBancoC6::RecusarCnab240() const { throw Exception(QStringLiteral("Não permitido para o layout deste banco.")); }
QString TDOZuBancoC6::GerarRegistroHeader240(int) { RecusarCnab240(); }
QString TDOZuBancoC6::GerarRegistroTransacao240(const TDOZuTitulo &) { RecusarCnab240(); }
void TDOZuBancoC6::LerRetorno240(TStringList &) { RecusarCnab240(); }
