/*
 * Writes the bank's CNAB 240 remittance by replacing runs of fields in a shared layout, and
 * computes the nosso número, the barcode and the payment line. Each replaced run takes its values
 * from small source functions that read the current title through the context, and Layout joins
 * the shared layout and these runs once. The length of the agreement number decides the shape of
 * both the nosso-número block and the barcode's free field. The barcode methods start from one
 * string that holds a blank where the check digit belongs. Return files are described by a set of
 * positions together with the lookup of rejection texts, and 400-byte files are refused with an
 * exception.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BB.h"

#include "boleto/cnab/AuxiliaresCnab.h"

#include "Exception.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boleto/proprio/FontesProprias.h"

using namespace Cnab;

namespace {

using namespace FontesProprias;

using namespace PreenchimentoCnab;

// The movement codes of the instruction kinds.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kMovimentoBB[] = {
    {"01", kCobBancOcorrenciaRegistro}, {"02", 2}, {"04", 3}, {"05", 4}, {"06", 5}, {"09", 6}, {"07", 10}, {"08", 11}, {"31", 12}, {"10", 13},
};
// Kinds and codes do not run in step (kind 6 is "09", kind 10 is "07"), so the code has to be
// looked up in the table and cannot be computed from the kind.
QString MovimentoBB(const TContextoProprio &c) { return MovimentoRemessa(kMovimentoBB, c.T(), c.NossoNumeroCompleto); }

// Returned as stored, without trimming: the callers choose a format by its size, so a stray blank
// counts as a character there.
QString Convenio(const TOtr_CobBanc_TiTulo &t) { return t.fCedente.fCodigoCedente; }

// The nosso-número block of segment P, by the agreement number's length.
QString BlocoNossoNumero(const TContextoProprio &c)
{
    // Each branch must give exactly 20 characters, because kP38 puts the result into positions 38
    // to 57 as it stands, trailing blanks included.
    const TOtr_CobBanc_TiTulo &t = c.T();
    // When the bank issues the boleto it also assigns the number, so the block is all zeros. This
    // comes before the length test, so such a title does not fail here over its agreement number.
    if (t.fEmissaoBoleto == CobBancEB_BancoEmite)
        return QString(20, u'0');
    const QString lConvenio = Convenio(t);
    const QString lDigito = c.Interface.CalcularDigitoNossoNumero(t);
    switch (lConvenio.size()) {
    // 4 + 7 + 1 check digit + 8 blanks = 20.
    case 4:
        return NumeroNoCampo(c, lConvenio, 4, "Cedente.CodigoCedente") + NumeroNoCampo(c, t.fNossoNumero, 7, "NossoNumero") +
               Z(lDigito, 1) + QString(8, u' ');
    // 6 + 5 + 1 check digit + 8 blanks = 20.
    case 6:
        return NumeroNoCampo(c, lConvenio, 6, "Cedente.CodigoCedente") + NumeroNoCampo(c, t.fNossoNumero, 5, "NossoNumero") +
               Z(lDigito, 1) + QString(8, u' ');
    // 7 + 10 + 3 blanks = 20; this form carries no check digit.
    case 7:
        return NumeroNoCampo(c, lConvenio, 7, "Cedente.CodigoCedente") + NumeroNoCampo(c, t.fNossoNumero, 10, "NossoNumero") +
               QString(3, u' ');
    // Another length has no known split of the 20 positions, so the file stops with the title's
    // origin and the agreement number in the message.
    default:
        throw Exception(QStringLiteral("%1: convênio \"%2\" de %3 dígitos; o Banco do Brasil aceita 4, 6 ou 7")
                            .arg(c.Origem(), lConvenio)
                            .arg(lConvenio.size()));
    }
}

// The one-digit code for position 58, chosen by the kind of collection and, for Simples alone, by
// the carteira as well.
QString CarteiraBB(const TOtr_CobBanc_TiTulo &t)
{
    switch (t.fTipoCobranca) {
    // Simples gives "1" for carteira 11 or 12 and "7" for the rest: carteira "17" gives "7". The
    // comparison is on the exact text.
    case CobBancTipoCob_Simples: return t.fCarteira == u"11" || t.fCarteira == u"12" ? QStringLiteral("1") : QStringLiteral("7");
    case CobBancTipoCob_Vinculada: return QStringLiteral("2");
    case CobBancTipoCob_Caucionada: return QStringLiteral("3");
    case CobBancTipoCob_Descontada: return QStringLiteral("4");
    default: return QStringLiteral("1");
    }
}

// Without days for protest the answer is "3", whatever kind of days the title names; the kind is
// looked at only once there is a number of days.
QString ProtestoBB(const TOtr_CobBanc_TiTulo &t)
{
    if (t.fDiasParaProtesto.isEmpty() || t.fDiasParaProtesto == u"0")
        return QStringLiteral("3");
    switch (t.fTipoDiasProtesto) {
    case TpDiaProt_Util: return QStringLiteral("2");
    case TpDiaProt_CorridoNegativar: return QStringLiteral("7");
    default: return QStringLiteral("1");
    }
}

constexpr TFonteProprio kConvenio{"Cedente.CodigoCedente", [](const TContextoProprio &c) -> TValorCnab {
    return Convenio(c.T());
}};
constexpr TFonteProprio kVariacao{"VariacaoCarteira", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fVariacaoCarteira;
}};
constexpr TFonteProprio kMovimento{"TipoOcorrencia", [](const TContextoProprio &c) -> TValorCnab { return MovimentoBB(c); }};
constexpr TFonteProprio kNossoNumero{"NossoNumero", [](const TContextoProprio &c) -> TValorCnab { return BlocoNossoNumero(c); }};
constexpr TFonteProprio kCodigoCarteira{"TipoCobranca", [](const TContextoProprio &c) -> TValorCnab { return CarteiraBB(c.T()); }};
// Only Escritural gives "2"; every other document type is written as "1".
constexpr TFonteProprio kTipoDocumento{"TipoDocumento", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fTipoDocumento == CobBancTD_Escritural ? QStringLiteral("2") : QStringLiteral("1");
}};
constexpr TFonteProprio kCodigoProtesto{"TipoDiasProtesto", [](const TContextoProprio &c) -> TValorCnab { return ProtestoBB(c.T()); }};
// The days go out as stored, also when they are empty; the code at 221 is what says that there is
// no protest.
constexpr TFonteProprio kDiasProtesto{"DiasParaProtesto", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fDiasParaProtesto;
}};
// The fixed words take 17 characters, which leaves 23 of the 40 positions from 100 to 139 for the
// document number.
constexpr TFonteProprio kReferente{"NumeroDocumento", [](const TContextoProprio &c) -> TValorCnab {
    return QStringLiteral("REFERENTE A DOC: ") + c.T().fNumeroDocumento;
}};

// clang-format off
// The agreement block of both headers: agreement (9), "0014", carteira (2), variation (3), two blanks.
constexpr TCampoProprio kBlocoConvenioArquivo[] = {
    {33, 41, R,       kConvenio},
    {42, 45, Fixo,    "0014"},
    {46, 47, R,       kCarteira},
    {48, 50, R,       kVariacao},
    {51, 52, Brancos},
};
// The same 20 positions as in the file header, one column further right (34 to 53 instead of 33 to
// 52). A change to one block usually belongs in the other too.
constexpr TCampoProprio kBlocoConvenioLote[] = {
    {34, 42, R,       kConvenio},
    {43, 46, Fixo,    "0014"},
    {47, 48, R,       kCarteira},
    {49, 51, R,       kVariacao},
    {52, 53, Brancos},
};
// These runs are named after their record and first position. The position is given again in
// kTrocas240, so moving a run means changing both places.
constexpr TCampoProprio kLote12[] = {{12, 13, Brancos}};
constexpr TCampoProprio kLote200[] = {{200, 207, Zeros}};
// Used by segments P, Q and R alike, so the records of one title carry the same movement code.
constexpr TCampoProprio kMov16[] = {{16, 17, R, kMovimento}};
constexpr TCampoProprio kP38[] = {{38, 57, Alfa, kNossoNumero, ComoGuardado}};
constexpr TCampoProprio kP58[] = {{58, 58, R, kCodigoCarteira}};
constexpr TCampoProprio kP60[] = {{60, 60, R, kTipoDocumento}};
constexpr TCampoProprio kP63[] = {{63, 77, L, kNumeroDocumento}};
constexpr TCampoProprio kP221[] = {{221, 221, R, kCodigoProtesto}};
constexpr TCampoProprio kP222[] = {{222, 223, R, kDiasProtesto}};
constexpr TCampoProprio kP230[] = {{230, 239, Zeros}};
constexpr TCampoProprio kR42[] = {{42, 65, Zeros}};
constexpr TCampoProprio kR100[] = {{100, 139, L, kReferente}};
// The rows follow one another without a gap from 180 to the record's end at 240. When one row
// changes width, its neighbours have to move with it.
constexpr TCampoProprio kR180[] = {
    {180, 182, Fixo,    "000"},
    {183, 186, Fixo,    "0000"},
    {187, 199, Zeros},
    {200, 207, Zeros},
    {208, 240, Brancos},
};
constexpr TCampoProprio kTA30[] = {{30, 35, Zeros}};

using enum TTipoRegistroCnab;
// Each entry names the record, the position where the replacement starts and the run to put there.
// Segment Q differs from the shared layout only in its movement code.
constexpr TTrocaProprio kTrocas240[] = {
    {HeaderArquivo, 33, kBlocoConvenioArquivo},
    {HeaderLote, 12, kLote12}, {HeaderLote, 34, kBlocoConvenioLote}, {HeaderLote, 200, kLote200},
    {SegmentoP, 16, kMov16},   {SegmentoP, 38, kP38},   {SegmentoP, 58, kP58},   {SegmentoP, 60, kP60},
    {SegmentoP, 63, kP63},     {SegmentoP, 221, kP221}, {SegmentoP, 222, kP222}, {SegmentoP, 230, kP230},
    {SegmentoQ, 16, kMov16},
    {SegmentoR, 16, kMov16},   {SegmentoR, 42, kR42},   {SegmentoR, 100, kR100}, {SegmentoR, 180, kR180},
    {TrailerArquivo, 30, kTA30},
};
// clang-format on

constexpr const char *kMotivos[] = {
    nullptr,
    "Código do banco inválido.",
    "Código do registro detalhe inválido.",
    "Código do segmento inválido.",
    "Código do movimento não permitido para carteira.",
    "Código de movimento inválido.",
    "Tipo/Número de inscricao de cedente inválidos.",
    "Agência/Conta/DV Inválido.",
    "Nosso número inválido.",
    "Nosso número duplicado.",
    "Carteira inválida.",
    "Forma de cadastramento do titulo inválido.",
    "Tipo de documento inválido.",
    "Identificação da emissao do bloqueto inválida.",
    "Identificação da distribuição do bloqueto inválida.",
    "Caracteristicas da cobrança incompativeis.",
    "Data de vencimento inválida.",
    "Data de vencimento anterior a data de emissao.",
    "Vencimento fora do prazo de operacao.",
    "Titulo a cargo de bancos correspondentes com vencimento inferior a XX dias.",
    "Valor do titulo inválido.",
    "Especie do titulo invalida.",
    "Especie nao permitida para a carteira.",
    "Aceita invalido.",
    "Data da emissao inválida.",
    "Data da emissao posterior a data.",
    "Codigo de juros de mora inválido.",
    "Valor/Taxa de juros de mora inválido.",
    "Codigo do desconto inválido.",
    "Valor do desconto maior ou igual ao valor do titulo.",
    "Desconto a conceder nao confere.",
    "Concessao de desconto - ja existe desconto anterior.",
    "Valor do IOF invalido.",
    "Valor do abatimento inválido.",
    "Valor do abatimento maior ou igual ao valor do titulo.",
    "Abatimento a conceder não confere.",
    "Concessão de abatimento - já existe abatimento anterior.",
    "Codigo para protesto inválido.",
    "Prazo para protesto inválido.",
    "Pedido de protesto não permitido para o titulo.",
    "Titulo com ordem de protesto emitida.",
    "Pedido de cancelamento/sustacao para titulos sem instrucao de protesto.",
    "Codigo para baixa/devolucao inválido.",
    "Prazo para baixa/devolucao invalido.",
    "Código da moeda invalido.",
    "Nome do sacado não informado.",
    "Tipo/número de inscricao do sacado invalidos.",
    "Endereco do sacado nao informado.",
    "CEP Invalido.",
    "CEP sem praca de cobranca / não localizado.",
    "CEP Referente a um banco correspondente.",
    "CEP incompativel com a unidade da federação.",
    "Unidade da federacao invalida.",
    "Tipo/Número de inscricao do sacador/avalista inválidos.",
    "Sacador/Avalista não informado.",
    "Nosso número no banco correspondente não informado.",
    "Código do Banco correspondente não informado.",
    "Código da multa inválido.",
    "Data da multa inválida.",
    "Valor/Percentual da multa inválido.",
    "Movimento para titulo não cadastrado.",
    "Alteração da agencia cobradora/dv invalida.",
    "Tipo de impressao inválido.",
    "Entrada para titulo já cadastrado.",
    "Número da linha inválido.",
    "Código do banco para debito inválido.",
    "Agencia/conta/DV para debito inválido.",
    "Dados para debito incompativel com a identificação da emissao do bloqueto.",
};

}  // namespace

TOtr_CobBanc_IntArq_BB::TOtr_CobBanc_IntArq_BB()
{
    FNomeBanco = QStringLiteral("BANCO DO BRASIL S.A.");
    FCodigoBanco = QStringLiteral("001");
}

// The span points at a table with static storage, so it stays valid after the call. Another layout
// gets an empty span, meaning no replacements.
std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_BB::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    if (ALayout == CobBancLA_CNAB240)
        return kTrocas240;
    return {};
}

const TLayoutProprio &TOtr_CobBanc_IntArq_BB::Layout(TCobBanc_LayoutArquivo) const
{
    // Built on the first call and then shared by all objects of the class. The parameter is
    // ignored: whatever layout is asked for, the 240 one comes back.
    static const TLayoutProprio lLayout("Banco do Brasil CNAB 240", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240));
    return lLayout;
}

// The modulus 11 runs over 11 characters: the agreement number filled to 6 and the nosso número
// filled to 5. Agreement 1234 with number 56 is computed over "00123400056".
QString TOtr_CobBanc_IntArq_BB::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return T_CBUtil::Modulo11(Z(Convenio(ATitulo), 6) + Z(ATitulo.fNossoNumero, 5), 9, false);
}

// 6 + 5 + 1 + 8 blanks = 20, the same shape as the 6-digit case of BlocoNossoNumero, but used here
// for every agreement length.
QString TOtr_CobBanc_IntArq_BB::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return Z(Convenio(ATitulo), 6) + Z(ATitulo.fNossoNumero, 5) + Z(CalcularDigitoNossoNumero(ATitulo), 1) + QString(8, u' ');
}

// The printed form keeps the number as stored, without zero fill: carteira 17 and number 12345
// give "17/12345-" followed by the digit.
QString TOtr_CobBanc_IntArq_BB::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return ATitulo.fCarteira + u'/' + ATitulo.fNossoNumero + u'-' + CalcularDigitoNossoNumero(ATitulo);
}

QString TOtr_CobBanc_IntArq_BB::GetLocalPagamentoPadrao()
{
    return QStringLiteral(
        "ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO BANCO DO BRASIL\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO BANCO DO BRASIL");
}

// Each form adds up to 25 digits, the room a barcode leaves after bank, currency, check digit, due
// factor and amount. A change to one width has to be made up elsewhere in the same form.
QString TOtr_CobBanc_IntArq_BB::CampoLivre(const TOtr_CobBanc_TiTulo &ATitulo)
{
    const QString lConvenio = Convenio(ATitulo);
    const TOtr_CobBanc_ContaBancaria &c = ATitulo.fCedente.fContaBancaria;
    const qsizetype n = lConvenio.size();
    // 4 + 7 + 4 + 8 + 2 = 25.
    if (n == 4)
        return ZD(lConvenio, 4) + ZD(ATitulo.fNossoNumero, 7) + ZD(c.fCodigoAgencia, 4) + ZD(c.fNumeroConta, 8) +
               ZD(ATitulo.fCarteira, 2);
    // This test must stay ahead of the plain n == 6 below, which takes what is left: carteiras 16
    // and 18, whose nosso número has 17 digits and leaves no room for agency and account (6 + 17 +
    // 2 = 25).
    if (n == 6 && ATitulo.fCarteira != u"16" && ATitulo.fCarteira != u"18")
        return ZD(lConvenio, 6) + ZD(ATitulo.fNossoNumero, 5) + ZD(c.fCodigoAgencia, 4) + ZD(c.fNumeroConta, 8) +
               ZD(ATitulo.fCarteira, 2);
    if (n == 6)
        return ZD(lConvenio, 6) + ZD(ATitulo.fNossoNumero, 17) + QStringLiteral("21");
    // Six zeros + 7 + 10 + 2 = 25. Lengths up to 20 pass here, while segment P takes only 4, 6 or
    // 7.
    if (n >= 7 && n <= 20)
        return QStringLiteral("000000") + ZD(lConvenio, 7) + ZD(ATitulo.fNossoNumero, 10) + ZD(ATitulo.fCarteira, 2);
    // The bank gives no free field for other lengths: a guessed one would credit nobody.
    throw Exception(QStringLiteral("Convênio \"%1\" de %2 dígitos sem código de barras no Banco do Brasil (use 4, 6 ou 7 a 20)")
                        .arg(lConvenio)
                        .arg(n));
}

namespace {

// Index 4 holds a blank in place of the general check digit, so the other characters already stand
// at their final positions: bank 001 starts as "0019 " and the due factor follows at index 5.
QString CodigoBarraSemDigito(const TOtr_CobBanc_TiTulo &t)
{
    return ZD(t.fCedente.fContaBancaria.fBanco.fCodigo, 3) + u'9' + u' ' +
           Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento) + TOtr_CobBanc_IntArq_BB::CampoLivre(t);
}

}  // namespace

QString TOtr_CobBanc_IntArq_BB::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigito(ATitulo);
    // The blank must go before the modulus is taken: the digit is computed over the other
    // characters only.
    lCodigo.remove(4, 1);
    return DigitoCodigoBarra(lCodigo);
}

QString TOtr_CobBanc_IntArq_BB::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigito(ATitulo);
    QString lSemDigito = lCodigo;
    lSemDigito.remove(4, 1);
    // The digit overwrites the blank, so the length does not change: with digit 3, "0019 " becomes
    // "00193". The digit is computed on a copy because lCodigo must keep its placeholder until
    // now.
    lCodigo[4] = DigitoCodigoBarra(lSemDigito).at(0);
    return lCodigo;
}

// Works from the barcode the title itself supplies, so the printed line and the bars show the same
// data.
QString TOtr_CobBanc_IntArq_BB::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return LinhaDigitavel(ATitulo.CodigoBarra());
}

bool TOtr_CobBanc_IntArq_BB::GerarRemessa400(TOtr_CobBanc_Controle &, QStringList &)
{
    // Thrown before anything is written, so the caller's list stays as it was.
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 400 Bytes não disponivel para o banco BANCO DO BRASIL!"));
}

bool TOtr_CobBanc_IntArq_BB::LerRetorno400(TOtr_CobBanc_Controle &, const QStringList &)
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 400 Bytes não disponivel para o banco BANCO DO BRASIL!"));
}

// Static in use: RetornoBanco240 passes it on as a plain function pointer, so it cannot depend on
// an object's state.
QString TOtr_CobBanc_IntArq_BB::GetDescricaoMotivoRejeicao(const QString &ACodigo)
{
    bool lOk = false;
    // The text is read as decimal, so "08" is 8 and gives "Nosso número inválido.". Text that is
    // not a number and code 0 both give an empty description, which also keeps the null entry at
    // index 0 from being read.
    const int lCodigo = ACodigo.trimmed().toInt(&lOk);
    if (!lOk || lCodigo == 0)
        return QString();
    // The code is the index into kMotivos, so a text inserted in the middle would shift all codes
    // after it. Codes beyond the table, such as 88 and 99, are handled one by one below.
    if (lCodigo > 0 && lCodigo < int(std::size(kMotivos)))
        return QString::fromUtf8(kMotivos[lCodigo]);
    if (lCodigo == 88)
        return QStringLiteral("Arquivo em duplicidade.");
    if (lCodigo == 99)
        return QStringLiteral("contrato inexistente.");
    return QStringLiteral("Erro desconhecido.");
}

const TRetornoBanco240 *TOtr_CobBanc_IntArq_BB::RetornoBanco240() const
{
    // Static because the caller receives its address; it is built once and lives until the program
    // ends.
    static const TRetornoBanco240 lRetorno("Banco do Brasil retorno CNAB 240", TPosicoesRetorno240{53, 5, 59, 12, 71, 10, 38, 20, 40, true, true}, &GetDescricaoMotivoRejeicao);
    return &lRetorno;
}
