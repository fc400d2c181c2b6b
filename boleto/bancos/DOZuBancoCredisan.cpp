// Credisan: digit, barcode and printed fields, the code tables, file names, the CNAB 400
// remittance and its return, as field tables.
#include "boleto/bancos/DOZuBancoCredisan.h"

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

using namespace Cnab;
using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {"03", toRetornoComandoRecusado, "03-Comando recusado"},
    {"04", toRetornoTransferenciaCarteiraEntrada, "04-Transferencia de Carteira - Entrada"},
    {"05", toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"09", toRetornoBaixaAutomatica, "09-Baixa de Título"},
    {"10", toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {"11", toRetornoTituloEmSer, "11-Titulos em Ser"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {"20", toRetornoDebitoEmConta, "20-Débito em Conta"},
    {"21", toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {"22", toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {"23", toRetornoEntradaEmCartorio, "23-Encaminhamento para protesto"},
    {"24", toRetornoProtestoSustado, "24-Sustar Protesto"},
    {"25", toRetornoJurosDispensados, "25-Dispensar Juros"},
    {"26", toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {"27", toRetornoConfirmacaoAlteracaoJurosMora, "27-Confirmação de Alteração de Dados"},
    {"28", toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {"30", toRetornoAlteracaoDadosRejeitados, "30-Alteração de Dados Rejeitada"},
    {"96", toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {"97", toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {"98", toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};
// One table serves three lookups: code to type, type to code and type to description. The last two
// values are the answers for a miss, an empty code and toTipoOcorrenciaNenhum.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "", toTipoOcorrenciaNenhum};
constexpr TOcorrencia kRemessa[] = {
    {"02", toRemessaBaixar}, {"03", toRemessaDebitarEmConta}, {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento}, {"06", toRemessaAlterarVencimento},
    {"07", toRemessaAlterarControleParticipante}, {"08", toRemessaAlterarNumeroControle},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtestoBaixa}, {"11", toRemessaDispensarJuros},
    {"12", toRemessaAlterarNomeEnderecoSacado}, {"30", toRemessaRecusaAlegacaoSacado},
    {"31", toRemessaOutrasOcorrencias}, {"34", toRemessaBaixaporPagtoDiretoCedente},
};
// Registration has no row of its own: it is the fallback, so an occurrence type absent from the
// rows also goes out as "01".
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaRemessa{kRemessa, "01", toRemessaRegistrar};
// Read from right to left when a title is written: the title's text is sought among the members
// and the two-digit code goes to the file.
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"05", "RC"}, {"06", "DR"}, {"08", "LC"}, {"09", "WR"}, {"10", "CQ"},
    {"12", "DS"}, {"13", "ND"}, {"14", "TM"}, {"15", "TS"}, {"18", "FT"}, {"20", "AS"}, {"21", "ME"}, {"22", "PC"},
    {"99", "OT"},
};
// clang-format on

const TDOZuBancoCredisan::TValores &V(const TContextoBoleto &c) { return static_cast<const TDOZuBancoCredisan &>(c.Banco).Valores(); }

}  // namespace

TDOZuBancoCredisan::TDOZuBancoCredisan(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 2;
    fpNome = QStringLiteral("CREDISANCED");
    fpNumero = 89;
    // This is the width outside a return; LerRetorno400 widens it for the time of the reading. The
    // account width of 7 below is also what the return header uses to cut the account it reads.
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoConta = 7;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 1;
    fpCodigosMoraAceitos = QStringLiteral("2");
}

// --- numbers

// Weights 9 down to 2 from the right; the remainder itself, "X" for 10.
QString TDOZuBancoCredisan::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // fpModulo belongs to the bank object and keeps its settings between calls, so weights and
    // document are set again each time before Calcular. Number "0000012" gives 2x9 + 1x8 = 26,
    // remainder 4, digit "4"; "0000006" gives 54, remainder 10, digit "X".
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorInicial(9);
    fpModulo.SetMultiplicadorFinal(2);
    fpModulo.SetDocumento(ATitulo.NossoNumero());
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal();
    return r == 10 ? QStringLiteral("X") : QString::number(r);
}

QString TDOZuBancoCredisan::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // The widths 1 + 4 + 2 + 7 + 8 + 3 fill the 25 positions of the free field, so one part cannot
    // change width without another making up for it. The check digit is not part of it, and a
    // seven-digit number gains a leading zero here.
    return PadLeft(ATitulo.Carteira().trimmed(), 1, u'0') + PadLeft(c.Agencia().trimmed(), 4, u'0') +
           PadLeft(c.Modalidade().trimmed(), 2, u'0') + PadLeft(c.Conta().trimmed(), 7, u'0') +
           PadLeft(ATitulo.NossoNumero(), 8, u'0') + PadLeft(QString::number(ATitulo.Parcela()), 3, u'0');
}

QString TDOZuBancoCredisan::MontarCampoCarteira(const TDOZuTitulo &ATitulo) { return PadLeft(ATitulo.Carteira(), 2, u'0'); }

QString TDOZuBancoCredisan::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Portfolio "1" with number "0000012" prints as "01 / 0000012-4".
    return MontarCampoCarteira(ATitulo) + QStringLiteral(" / ") + ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoCredisan::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Passing the account through an integer drops its leading zeros: "0012345" prints as 12345.
    return c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + QString::number(Inteiro(c.Conta().trimmed())) + u'-' + c.ContaDigito();
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoCredisan::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table is keyed by two-character text, so the number 2 has to become "02" before it can
    // match.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaOcorrencias.Membro(c); });
}

QString TDOZuBancoCredisan::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoCredisan::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.TextoDoMembro(ATipoOcorrencia);
}

TDOZuTipoOcorrencia TDOZuBancoCredisan::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaRemessa.Membro(c); });
}

// --- files

QString TDOZuBancoCredisan::CalcularNomeArquivoRemessa()
{
    const TDOZuBoleto &b = Boleto();
    const TDOZuCedente &c = b.Cedente();
    // Account 1234567 with digit 8 starts the name with "0012345678", followed by day, month and
    // year. The first file of the day takes this base alone; later ones get a counter after it.
    const QString lBase = PadLeft(c.Conta(), 9, u'0') + PadLeft(c.ContaDigito(), 1, u'0') +
                          FormatDateTime(QStringLiteral("ddmmyyyy"), b.Agora());
    QString lCaminho = CaminhoNaPasta(b.DirArqRemessa(), lBase + QStringLiteral(".REM"));
    if (!QFileInfo::exists(lCaminho))
        return lCaminho;
    // A configured width of zero or less still leaves one digit for the counter.
    const int lDigitos = std::max(FDigitosSequencialArquivoRemessa, 1);
    int lMaximo = 1;
    // Raises 10 to the number of counter digits, so two digits allow 1 to 99. The ceiling of
    // 100000000 ends the multiplication while the result still fits an int, however many digits
    // are configured.
    for (int i = 0; i < lDigitos && lMaximo < 100000000; ++i)
        lMaximo *= 10;
    for (int n = 1; n < lMaximo; ++n) {
        lCaminho = CaminhoNaPasta(b.DirArqRemessa(), lBase + PadLeft(QString::number(n), lDigitos, u'0') + QStringLiteral(".REM"));
        // The first gap wins, so the name of a deleted file is used again. Nothing is created on
        // disk here: two calls with no file written between them return the same name.
        if (!QFileInfo::exists(lCaminho))
            return lCaminho;
    }
    throw EDOZuBoleto(QStringLiteral("Todos os nomes de arquivo de remessa do dia já existem em %1").arg(b.DirArqRemessa()));
}

QString TDOZuBancoCredisan::GerarRegistroHeader240(int) { throw Exception(QStringLiteral("Não permitido para o layout deste banco.")); }
void TDOZuBancoCredisan::LerRetorno240(TStringList &) { throw Exception(QStringLiteral("Não permitido para o layout deste banco.")); }

using TContextoFontes = TContextoBoleto;

namespace {

// Sources shared by several rows. The expression after the name is evaluated against the context c
// when a record is built, so this one gives each line its own number in the detail and the
// trailer.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio().trimmed());

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  19, Alfa,    FONTE("Servico", QStringLiteral("COBRANÇA"))},
    { 20,  26, Brancos},
    { 27,  30, Alfa,    FONTE("Cedente.Agencia", c.Cedente().Agencia().right(4))},
    { 31,  31, AlfaZeros, FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},
    { 32,  39, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    { 40,  40, AlfaZeros, FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 41,  46, Num,     kConvenio},
    { 47,  76, Alfa,    "CREDISANCED"},
    { 77,  79, Fixo,    "089"},
    { 80,  94, Alfa,    "CREDISANCED"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 107, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {108, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// Columns are counted from 1, both ends included, and the rows cover 1 to 400 without a gap, so a
// change of width must be made up in the neighbouring row. VALOR rows read what
// GerarRegistroTransacao400 has left in FValores, through the cast in V, so that method must fill
// it before the record is built. Amounts carry two implied decimals: 1234.56 in 127-139 becomes
// 0000000123456.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01")
                                                                                         : QStringLiteral("02"))},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  21, Num,     FONTE("Cedente.Agencia", c.Cedente().Agencia())},
    { 22,  22, Alfa,    FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},
    { 23,  30, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    { 31,  31, Alfa,    FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 32,  37, Num,     kConvenio},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  73, Num,     VALOR(NossoNumero)},
    { 74,  74, Alfa,    VALOR(Digito), ComoGuardado},
    { 75,  76, Num,     FONTE("Parcela", c.T().Parcela())},
    { 77,  78, Fixo,    "00"},
    { 79,  81, Brancos},
    { 82,  82, Alfa,    FONTE("SacadoAvalista.CNPJCPF", c.T().Sacado().SacadoAvalista().CNPJCPF().isEmpty() ? QStringLiteral(" ")
                                                                                                       : QStringLiteral("A")), ComoGuardado},
    { 83,  85, Alfa,    VALOR(Codigo)},
    { 86, 101, Zeros},
    {102, 106, Brancos},
    {107, 108, Num,     FONTE("Carteira", c.T().Carteira())},
    {109, 110, Alfa,    VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "089"},
    {143, 146, Num,     FONTE("Cedente.Agencia", c.Cedente().Agencia())},
    {147, 147, Fixo,    "0"},
    {148, 149, Num,     VALOR(Especie)},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 158, Num,     FONTE("Instrucao1", c.T().Instrucao1().trimmed())},
    {159, 160, Num,     FONTE("Instrucao2", c.T().Instrucao2().trimmed())},
    {161, 166, Num,     VALOR(Juros)},
    {167, 172, Num,     VALOR(Multa)},
    {173, 173, Brancos},
    {174, 179, Num,     VALOR(DataDesconto)},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica     ? QStringLiteral("01")
                                               : c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("02")
                                                                                      : QStringLiteral("00"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 311, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro().trimmed() + QStringLiteral(", ") +
                                                 c.T().Sacado().Numero().trimmed() + QStringLiteral(", ") +
                                                 c.T().Sacado().Complemento().trimmed())},
    {312, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro().trimmed())},
    {327, 334, AlfaDireita, FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 391, Alfa,    VALOR(Avalista)},
    {392, 393, Num,     VALOR(Dias)},
    {394, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The detail and the trailer are numbered from the lines already in the file plus one. The header
// takes no running number because its last six columns are the fixed 000001.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoCredisan::LayoutCnab400() const
{
    // Credisan's three records are laid over the standard CNAB 400 layout once, on the first call,
    // and the same object is returned from then on.
    static const TLayoutCnabBoleto lLayout("Credisan CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

void TDOZuBancoCredisan::GerarRegistroTransacao400(const TDOZuTitulo &t, TStringList &ARemessa)
{
    // The checks all come before FValores and ARemessa are touched, so a refused title leaves no
    // line behind.
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // The record has a bare number for interest at 161-166, with no column telling its unit. An
    // amount in reais would therefore be read as a monthly rate, which is why other kinds are
    // refused.
    if (t.CodigoMoraJuros() != cjIsento && t.CodigoMoraJuros() != cjTaxaMensal)
        throw Exception(QStringLiteral("Permitido somente Taxa Juros Mensal"));
    if (t.CodigoMulta() != cmIsento && t.CodigoMulta() != cmPercentual)
        throw Exception(QStringLiteral("Permitido somente Taxa (Percentual) Multa Mensal"));
    // The fixed-value flag is a setting apart from the fine's code, so a title that passed the
    // previous test can still be stopped here.
    if (t.MultaValorFixo())
        throw Exception(QStringLiteral("Permitido somente Taxa Multa Mensal"));
    // The bank object keeps one set of values, reused from title to title. Each field the detail
    // table reads through VALOR is assigned again below; a new one must be too, or it would carry
    // the previous title's value.
    TValores &v = FValores;
    // When the beneficiary issues the slip, its own number and check digit are sent. In the other
    // cases the number goes as eleven zeros with a blank digit, and the code at 83-85 changes with
    // it.
    if (Boleto().Cedente().ResponEmissao() == tbCliEmite) {
        v.NossoNumero = t.NossoNumero();
        v.Digito = CalcularDigitoVerificador(t);
        v.Codigo = QStringLiteral("109");
    } else {
        v.NossoNumero = QString(11, u'0');
        v.Digito = QStringLiteral(" ");
        v.Codigo = QStringLiteral("112");
    }
    v.Movimento = kTabelaRemessa.Codigo(t.OcorrenciaOriginal().Tipo());
    // "00" stays when no row matches. The comparison is exact and case-sensitive: "DM" becomes
    // "01", while "dm" stays "00".
    v.Especie = QStringLiteral("00");
    for (const auto &e : kEspecies)
        if (t.EspecieDoc() == QLatin1StringView(e.Membro))
            v.Especie = QString::fromLatin1(e.Codigo);
    // The rates go as whole ten-thousandths: 2 % is 020000.
    v.Juros = qint64(Round(t.ValorMoraJuros() * 10000));
    // Same scale as the interest: 1.5 % becomes 15000 and is written as 015000. Six columns hold
    // rates up to 99.9999.
    v.Multa = qint64(Round(t.PercentualMulta() * 10000));
    // The date needs both a positive discount and a day after the threshold, since an unset date
    // is a value far below the year 2000. Otherwise six zeros are written, the form of "no date"
    // in this record.
    v.DataDesconto = t.ValorDesconto() > Currency() && t.DataDesconto() > EncodeDate(2000, 1, 1)
                         ? FormatDateTime(QStringLiteral("ddmmyy"), t.DataDesconto())
                         : QStringLiteral("000000");
    const TDOZuSacadoAvalista &a = t.Sacado().SacadoAvalista();
    v.Avalista.clear();
    // The name is cut to fit the 40 columns of 352-391: 21 + 5 for " CNPJ" + 14 digits, or 25 + 4
    // for " CPF" + 11 digits. The sums hold for a document stored without punctuation. A person
    // type other than pJuridica takes the CPF form.
    if (!a.CNPJCPF().isEmpty())
        v.Avalista = a.Pessoa() == pJuridica ? a.NomeAvalista().left(21) + QStringLiteral(" CNPJ") + a.CNPJCPF()
                                             : a.NomeAvalista().left(25) + QStringLiteral(" CPF") + a.CNPJCPF();
    // The first message line shares these columns with the guarantor and replaces it when both
    // exist. Column 82 still says "A" then, as it is derived from the guarantor's document alone.
    if (t.Mensagem().Count() > 0 && !t.Mensagem().Text().isEmpty())
        v.Avalista = t.Mensagem().Strings(0);
    // One two-digit field serves both deadlines; the days to negativation win, and the protest
    // days are used when those are zero or less.
    v.Dias = t.DiasDeNegativacao() > 0 ? t.DiasDeNegativacao() : t.DiasDeProtesto();
    TContextoBoleto c(*this, &t);
    // The count is taken before this record is added: with just the header in the list it is 1,
    // and the record is numbered 000002.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

// --- return

namespace {

// Dereferences the title without a test, so it belongs in the detail rows and their reader; the
// header rows work on the context alone.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using LV = const TLidoCnab;

void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Handles what a single field row can't. It uses the occurrence type stored by the row for
    // columns 109-110, so the rows must have been applied to the title before this runs.
    TDOZuTitulo &t = T(c);
    const QString lCodigo = Trecho(ALinha, 109, 110);
    const int n = int(LerInteiroCnab(lCodigo, 0));
    // This test and the next overlap: codes 5 to 8 pass through both, 15 and 46 through this one
    // alone, and 2 to 4, 9, 10, 85 and 86 through the next alone.
    if (n == 5 || n == 6 || n == 7 || n == 8 || n == 15 || n == 46) {
        t.SetCodigoLiquidacao(lCodigo);
        t.SetCodigoLiquidacaoDescricao(c.Banco.TipoOcorrenciaToDescricao(t.OcorrenciaOriginal().Tipo()));
    }
    if ((n >= 2 && n <= 10) || n == 85 || n == 86) {
        const QString lMotivo = Trecho(ALinha, 81, 82);
        // Reason code and description are added as a pair, so the same index in the two lists
        // speaks of the same reason. A blank reason is added too, described as code 0.
        t.MotivoRejeicaoComando().Add(lMotivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), int(LerInteiroCnab(lMotivo, 0))));
    }
    // Zeros or blanks read as 0 and leave the title's credit date untouched. The year has two
    // digits in the file, and c.Janela settles its century.
    if (LerInteiroCnab(TrechoCnab(ALinha, 176, 181), 0) != 0)
        t.SetDataCredito(LerData(ALinha, 176, 2, c.Janela));
    // Eleven characters, or ten when the digit is read apart.
    t.SetNossoNumero(c.Boleto.LerNossoNumeroCompleto() ? Trecho(ALinha, 63, 72) : Trecho(ALinha, 63, 73));
}

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, LV &l) { c.NomeCedente = l.Texto.toString(); }},
    { 27,  30, L::Aparado,    "Agencia",       [](C &c, LV &l) { c.Agencia = l.Texto.toString(); }},
    { 31,  31, L::ComoLido,   "AgenciaDigito", [](C &c, LV &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 32,  39, L::Aparado,    "Conta",         [](C &c, LV &l) { c.Conta = l.Texto.toString(); }},
    { 40,  40, L::ComoLido,   "ContaDigito",   [](C &c, LV &l) { c.ContaDigito = l.Texto.toString(); }},
    { 41,  46, L::ComoLido,   "Convenio",      [](C &c, LV &l) { c.Convenio = l.Texto.toString(); }},
    {101, 107, L::Inteiro,    "NumeroArquivo", [](C &c, LV &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, LV &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// The return has its own columns and can't borrow the remittance's: the document number sits at
// 117-126 here and at 111-120 there, the due date at 147-152 instead of 121-126. The participant's
// number and the portfolio do coincide.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, LV &l) {
        // What the title keeps is the type, not the code read; a code outside kOcorrencias is
        // stored as toTipoOcorrenciaNenhum.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(182, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,      "ValorMoraJuros", [](C &c, LV &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_TEXTO_RETORNO(107, 108, Carteira),
};
// Record types 1 and 7 are treated alike: each opens a new title and goes through the same rows
// and the same reader.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
    {u'7', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // The file writes the account in eight digits, the beneficiary holds the bank's seven.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta.right(c.Banco.DOZuBanco()->TamanhoConta()));
    // The check above runs before this copy, so the file is compared with the beneficiary as
    // configured. After the copy it would be compared with itself and always agree.
    if (c.Boleto.LeCedenteRetorno()) {
        TDOZuCedente &lCedente = c.Boleto.Cedente();
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetAgenciaDigito(c.AgenciaDigito);
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
        lCedente.SetConvenio(c.Convenio);
    }
}

constexpr TRetornoCnabBoleto kRetorno{"Credisan retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, {}, LerHeaderRetorno};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoCredisan::RetornoCnab400() const { return kRetorno; }

// The numbers are eleven characters while the file is read; the width is given back after.
void TDOZuBancoCredisan::LerRetorno400(TStringList &ARetorno)
{
    // Takes the current width before the next line changes it and puts it back on leaving the
    // scope, also when the reading ends in an exception.
    TRestaurar lRestaurar{fpTamanhoMaximoNossoNum, fpTamanhoMaximoNossoNum};
    // 10 and 11 match the two cuts LerDetalhe makes, columns 63-72 and 63-73. The bank's usual 7
    // is narrower than either, so the width must be raised before the base reader starts storing
    // numbers, and both places must change together.
    fpTamanhoMaximoNossoNum = Boleto().LerNossoNumeroCompleto() ? 10 : 11;
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

void TDOZuBancoCredisan::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // Column 77 is where the remittance header writes "089"; the return's header is compared with
    // the bank's number at the same place.
    ConferenciaRetorno::ConferirNumeroBanco(AHeader, 77, fpNumero, Boleto().NomeArqRetorno(), fpNome);
}
