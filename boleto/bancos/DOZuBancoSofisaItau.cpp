/*
 * Writes and reads the CNAB 400 files of Sofisa collection that runs through Itaú, as a set of
 * changes on top of the Itaú class. For a title, GerarRegistroTransacao400 checks the portfolio,
 * derives the values that depend on more than one title field, stores them in FValoresSofisa and
 * then has MontarRegistro fill the records from the field tables. The tables read those stored
 * values back through V(), so they must be stored before a record is built, and they hold one
 * title at a time. For a return, LerRetorno400 puts the correspondent's number in fpNumero, checks
 * the header and leaves the reading to the Itaú class.
 */
#include "boleto/bancos/DOZuBancoSofisaItau.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TDOZuValidador.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
// Kinds given by two codes are described by the first.
constexpr TOcorrencia kOcorrencias[] = {
    {"01", toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"05", toRetornoDadosAlterados, "05-Campo Livre Alterado"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"08", toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {"09", toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {"10", toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
    {"12", toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {"16", toRetornoInstrucaoRejeitada, "16-Instrução Rejeitada"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Ordem de Sustação"},
    {"22", toRetornoDadosAlterados, "22-Seu número alterado"},
    {"23", toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {"24", toRetornoRecebimentoInstrucaoNaoProtestar, "24-Confirma recebimento de ordem de não protestar"},
    {"28", toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas – Correspondentes"},
    {"40", toRetornoTarifaDeRelacaoDasLiquidacoes, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {"43", toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
    {"96", toRetornoDebitoMensalTarifasOutrasInstrucoes, "96-Tarifa Sobre Instruções – Mês anterior"},
    {"97", toRetornoTarifaMensalBaixasCarteira, "97-Tarifa Sobre Baixas – Mês Anterior"},
    {"98", toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "98-Tarifa Sobre Entradas – Mês Anterior"},
    {"99", toRetornoDebitoMensalTarifasSustacaoProtestos, "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};
// Movement codes of the shipping file, searched by type. A type without a row is written "01", the
// fallback given where GerarRegistroTransacao400 builds its table.
constexpr TOcorrencia kMovimentos[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"09", toRemessaProtestar}, {"10", toRemessaNaoProtestar},
    {"18", toRemessaCancelarInstrucaoProtesto},
};
// Searched by the text, not by the code: "DS" on the title is written "12". A kind missing here
// goes to the record as the title has it.
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "CH"}, {"04", "LC"}, {"05", "RC"}, {"08", "AP"}, {"12", "DS"}, {"99", "99"},
};

// Code and text are kept apart because the code is compared whole and the text is returned without
// it.
struct TMotivo {
    const char *Codigo, *Texto;
};
// The texts the bank's manual gives here; the other codes of its lists answer empty text.
constexpr TMotivo kMotivosBaixa[] = {
    {"05", "Solicitação de baixa para título já baixado ou liquidado"},
    {"06", "Solicitação de baixa para título não registrado no sistema"},
    {"08", "Solicitação de baixa para título em float"},
};
// Shared by toRetornoComandoRecusado and toRetornoRegistroRecusado.
constexpr TMotivo kMotivosRecusa[] = {
    {"03", "CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {"38", "Valor de desconto/abatimento não numérico ou inválido"},
    {"42", "Título já existente em nossos registros. Nosso número não aceito"},
    {"EB", "HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {"G1", "Endereço do sacador incompleto ( lei 12.039)"},
};
// "38" has another text here than in kMotivosRecusa, so the occurrence must choose the list before
// the code is looked up.
constexpr TMotivo kMotivosInstrucao[] = {
    {"21", "Título não registrado no sistema"},
    {"38", "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {"99", "Ocorrência desconhecida na remessa"},
    {"CB", "Título possui protesto efetivado/a efetivar hoje"},
};
// clang-format on
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabela{kOcorrencias, "", toRetornoOutrasOcorrencias};

// The cast is not checked: a table that uses these values may be filled only with a context whose
// bank is a TDOZuBancoSofisaItau. GerarRegistroTransacao400 meets this by building the context
// from *this.
const TDOZuBancoSofisaItau::TValoresSofisa &V(const TContextoBoleto &c)
{
    return static_cast<const TDOZuBancoSofisaItau &>(c.Banco).ValoresSofisa();
}

// Takes the first key of the list and ignores further ones. Without a key it gives 44 zeros, the
// exact width of positions 401 to 444.
QString PrimeiraNFe(const TDOZuTitulo &ATitulo)
{
    const auto &l = ATitulo.ListaDadosNFe();
    return l.Count() > 0 ? l.GetObject(0)->ChaveNFe() : QString(44, u'0');
}

QString LinhasMensagem(const TDOZuTitulo &ATitulo)
{
    QString r;
    const TStringList &m = ATitulo.Mensagem();
    for (int i = 0; i < 5 && i < m.Count(); ++i)
        r += PadRight(m.Strings(i), 69, u' ');
    return r;
}

// A person kind other than the two named ones is written "99".
QString Pessoa(TDOZuPessoa APessoa)
{
    return APessoa == pFisica ? QStringLiteral("01") : APessoa == pJuridica ? QStringLiteral("02") : QStringLiteral("99");
}

// Days from the due date to AData, in two digits. Due on 10 March with AData on 15 March gives
// "05"; a date of zero (not set), or one not after the due date, gives "00". The comparison is
// needed because DaysBetween does not tell which date comes first.
QString DiasDepois(TDateTime AData, const TDOZuTitulo &ATitulo)
{
    return AData > 0 && AData > ATitulo.Vencimento() ? PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), AData)), 2, u'0')
                                                     : QStringLiteral("00");
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// clang-format off
constexpr TCampoBoleto kTransmissaoHeader[] = {
    {27, 46, Alfa, FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao())}};
// The header names Sofisa, 637, while positions 140 to 142 of the detail keep Itaú's 341.
constexpr TCampoBoleto kBancoHeader[] = {{77, 79, Fixo, "637"}};
// Positions count from 1 and include both ends. The rows cover 1 to 444 without a gap or overlap,
// so a change of one width must be taken up by its neighbours. The sequence stays at 395 to 400,
// with the NF-e key after it.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    FONTE("Cedente.TipoInscricao",
                              c.Cedente().TipoInscricao() == pJuridica ? QStringLiteral("02") : QStringLiteral("01"))},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", NumerosCNPJouCPFValido(c.Cedente().CNPJCPF()).trimmed())},
    { 18,  37, Alfa,    FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao().trimmed())},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  73, Fixo,    "00000000000"},
    { 74,  86, Num,     FONTE("NossoNumero", c.T().NossoNumero().right(13))},
    { 87,  89, Brancos},
    { 90,  90, Alfa,    FONTE("PercentualMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0"))},
    { 91, 103, Num,     VALOR(Multa)},
    {104, 105, Num,     VALOR(DiasMulta)},
    {106, 107, Brancos},
    {108, 108, Fixo,    "4"},
    {109, 110, Alfa,    VALOR(Movimento), ComoGuardado},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "341"},
    {143, 147, Fixo,    "00000"},
    {148, 149, AlfaDireita, VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 158, Num,     VALOR(Instrucao1)},
    {159, 160, Num,     VALOR(Instrucao2)},
    {161, 173, Num,     FONTE("ValorMoraJuros", qint64(Round(c.T().ValorMoraJuros() * 100)))},
    {174, 179, Num,     FONTE("DataDesconto", c.T().DataDesconto() < EncodeDate(2000, 1, 1)
                                                  ? QStringLiteral("000000") : DataOuZeros(c.T().DataDesconto(), "ddmmyy"))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", Pessoa(c.T().Sacado().Pessoa()))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", NumerosCNPJouCPFValido(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {382, 391, Brancos},
    {392, 393, Num,     VALOR(Protesto)},
    {394, 394, Fixo,    "0"},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
    {401, 444, Alfa,    FONTE("ListaDadosNFe[0].ChaveNFe", PrimeiraNFe(c.T())), ComoGuardado},
};
// The five message lines arrive as one text already cut into columns by LinhasMensagem, so they
// take a single field here.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   2, Fixo,    "20"},
    {  3, 347, Alfa,    FONTE("Mensagem", LinhasMensagem(c.T()))},
    {348, 394, Brancos},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
// Each row names the header field to replace by its starting position, 27 or 77; the rest of the
// header stays as Itaú defines it.
constexpr TTrocaBoleto kTrocas[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kTransmissaoHeader},
    {TTipoRegistroCnab::HeaderArquivo, 77, kBancoHeader},
};
// The detail and the message record take the places of Itaú's record 1 and fine record.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::Detalhe1, 444, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

// Sets just the name and the correspondent's number. fpNumero keeps what the Itaú constructor gave
// it, and LerRetorno400 changes it for the length of a reading.
TDOZuBancoSofisaItau::TDOZuBancoSofisaItau(TDOZuBanco *AOwner) : TDOZuBancoItau(AOwner)
{
    fpNome = QStringLiteral("BANCO SOFISA SA");
    fpNumeroCorrespondente = 637;
}

const TLayoutCnabBoleto &TDOZuBancoSofisaItau::LayoutCnab400() const
{
    // Built at the first call and shared by every object of the class. The base layout is taken by
    // a qualified call, since an unqualified one would come back to this method while the static
    // is still being built.
    static const TLayoutCnabBoleto lLayout("Sofisa Itaú CNAB 400", TDOZuBancoItau::LayoutCnab400(), kTrocas, kRegistros);
    return lLayout;
}

TDOZuTipoOcorrencia TDOZuBancoSofisaItau::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table holds two-digit codes, so the number 6 is looked up as "06". A code without a row
    // gives toRetornoOutrasOcorrencias.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabela.Membro(c); });
}

QString TDOZuBancoSofisaItau::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Code 22 gives toRetornoDadosAlterados, a kind that code 05 also gives, so it is described as
    // "05-Campo Livre Alterado".
    return kTabela.TextoDoMembro(ATipoOcorrencia);
}

QString TDOZuBancoSofisaItau::CodMotivoRejeicaoToDescricaoSofisa(TDOZuTipoOcorrencia ATipoOcorrencia,
                                                                 const QString &ACodMotivo)
{
    // The occurrence picks the list, then the code must match a row exactly. For
    // toRetornoBaixaRejeitada, "06" gives its text and "07" gives empty text; for
    // toRetornoLiquidado, which has no list, "07" gives "07 - Outros Motivos".
    std::span<const TMotivo> lMotivos;
    switch (ATipoOcorrencia) {
    case toRetornoBaixaRejeitada: lMotivos = kMotivosBaixa; break;
    case toRetornoComandoRecusado:
    case toRetornoRegistroRecusado: lMotivos = kMotivosRecusa; break;
    case toRetornoInstrucaoRejeitada: lMotivos = kMotivosInstrucao; break;
    default: return ACodMotivo + QStringLiteral(" - Outros Motivos");
    }
    for (const TMotivo &m : lMotivos)
        if (ACodMotivo == QLatin1StringView(m.Codigo))
            return QString::fromUtf8(m.Texto);
    return QString();
}

QString TDOZuBancoSofisaItau::GerarRegistroHeader240(int)
{
    throw Exception(QStringLiteral("Não permitido para o layout deste banco."));
}

void TDOZuBancoSofisaItau::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Both checks come before a line is added, so a refused title leaves ARemessa as it was.
    if (Inteiro(ATitulo.Carteira()) != 109)
        throw Exception(QStringLiteral("Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."));
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> lMovimentos{kMovimentos, "01", toRemessaRegistrar};
    static constexpr TEspeciesDocCnab lEspecies{kEspecies};
    TValoresSofisa v;
    v.Movimento = lMovimentos.Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    const QString lEspecie = ATitulo.EspecieDoc().trimmed();
    // Starts as the title's own text, which remains when no row of the table matches.
    v.Especie = lEspecie;
    for (const TCodigoTexto<const char *> &l : lEspecies.Linhas)
        if (lEspecie == QLatin1StringView(l.Membro))
            v.Especie = QString::fromLatin1(l.Codigo);
    v.Instrucao1 = ATitulo.Instrucao1().trimmed();
    v.Instrucao2 = ATitulo.Instrucao2().trimmed();
    // Zero days, "00", also when there is no protest date or it is not after the due date.
    v.Protesto = DiasDepois(ATitulo.DataProtesto(), ATitulo);
    // A protest date asks for instruction "06"; the title keeps its own instructions.
    if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento() &&
        v.Instrucao1 != QLatin1StringView("06") && v.Instrucao2 != QLatin1StringView("06")) {
        // "06" takes the first instruction when that is empty, else the second, whatever the
        // second held. Empty and "10" become "06" and "10"; "10" and "05" become "10" and "06".
        if (v.Instrucao1.isEmpty())
            v.Instrucao1 = QStringLiteral("06");
        else
            v.Instrucao2 = QStringLiteral("06");
    }
    v.DiasMulta = DiasDepois(ATitulo.DataMulta(), ATitulo);
    // A fixed fine goes in cents, so 2.50 gives 250; a rate goes with four decimals, so 2% gives
    // 20000. Round comes before the cast because the cast cuts: 1.15 * 100 is slightly under 115
    // in a double and would become 114.
    v.Multa = qint64(Round(ATitulo.PercentualMulta() * (ATitulo.MultaValorFixo() ? 100 : 10000)));
    // Must be done before MontarRegistro, since the field tables see the stored values and not v.
    // v is moved from here on and must not be read again.
    FValoresSofisa = std::move(v);

    TContextoBoleto c(*this, &ATitulo);
    const int lAntes = ARemessa.Count();
    // The sequence is the count of lines already present plus one. With just the header in
    // ARemessa, the detail gets 2 and the message record gets 3.
    c.Linhas = lAntes;
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    // A title without messages gets no second record, so the number of lines per title varies.
    if (ATitulo.Mensagem().Count() > 0) {
        c.Linhas = lAntes + 1;
        ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2), c));
    }
}

void TDOZuBancoSofisaItau::LerRetorno400(TStringList &ARetorno)
{
    // Puts fpNumero back when the method is left, also by an exception from the bank check or from
    // the Itaú reader.
    struct TRestaurar {
        // A reference to fpNumero itself, while Antes is a copy of its value. The object must
        // therefore be created before fpNumero is changed below.
        int &Numero;
        int Antes;
        ~TRestaurar() { Numero = Antes; }
    } lRestaurar{fpNumero, fpNumero};
    // From here the header check and the Itaú reader work with 637 as the bank's number.
    fpNumero = fpNumeroCorrespondente;
    // Checked before the beneficiary takes anything of the file.
    ConferirBancoRetorno(ARetorno.Count() > 0 ? ARetorno.Strings(0) : QString(), RetornoCnab400());
    // The beneficiary's code comes from the second line of the file, the one after the header. A
    // file with a header alone leaves the code as it was.
    if (ARetorno.Count() > 1)
        Boleto().Cedente().SetCodigoCedente(Trecho(ARetorno.Strings(1), 18, 37).trimmed());
    TDOZuBancoItau::LerRetorno400(ARetorno);
}
