/*
 * Computes the numbers printed on the boletos of bank 237 and extends the generic CNAB 400 return
 * reader. Barcode and typeable line are assembled from the same parts: bank code, due-date factor,
 * amount and a 25-position free field built from agency, carteira, nosso número and account. The
 * check digit is worked out on the code without it and then put in fifth place. For a return, the
 * generic fields are read first, then the bank's additions, and the rejection code is finally
 * given its text from the table here. CNAB 240 is refused by exception.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Bradesco.h"

#include "boleto/cnab/AuxiliaresCnab.h"

#include "Exception.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

namespace {

using namespace PreenchimentoCnab;


// Pairs a numeric code with a UTF-8 text, which GetDescricaoMotivoRejeicao converts to a QString
// when it finds the entry.
struct TMotivo {
    int Codigo;
    const char *Texto;
};

// Codes are integers, so "8" and "08" in a return reach the same entry. The search runs from start
// to end and takes the first match; ascending order is not required, but a repeated code would
// hide the later text.
constexpr TMotivo kMotivos[] = {
    {2, "Código do Registro detalhe inválido."},
    {3, "Código da ocorrência inválida."},
    {4, "Código da ocorrência não permitida para a carteira."},
    {5, "Código da ocorrência não numérico."},
    {7, "Agência/Conta/Digito - Inválido."},
    {8, "Nosso número inválido."},
    {9, "Nosso número duplicado."},
    {10, "Carteira Inválida."},
    {13, "Identificação da emissão do bloqueto inválida."},
    {16, "Data de vencimento inválida."},
    {18, "Vencimento fora do prazo de operação."},
    {20, "Valor do título inválido."},
    {21, "Espécie do título inválida."},
    {22, "Espécie não permitida para a carteira."},
    {24, "Data de emissão inválida."},
    {28, "Código do desconto inválido."},
    {38, "Prazo para protesto inválido."},
    {44, "Agência cedente não prevista."},
    {45, "Nome do sacado não informado."},
    {46, "Tipo/Número de inscrição do sacado inválidos."},
    {47, "Endereço do sacado não informado."},
    {48, "CEP Inválido."},
    {50, "CEP irregular - Banco correspondente."},
    {63, "Entrada para título já cadastrado."},
    {65, "Limite excedido."},
    {66, "Número autorização inexistente."},
    {68, "Débito não agendado - Erro nos dados da empresa."},
    {69, "Débito não agendado - Sacado não consta no cadastro de autorizante."},
    {70, "Débito não agendado - Cedente não autorizado pelo Sacado."},
    {71, "Débito não agendado - Cedente não participa do débito automatico."},
    {72, "Débito não agendado - Código de moeda diferente de R$."},
    {73, "Débito não agendado - Data de vencimento inválida."},
    {74, "Débito não agendado - Conforme seu pedido, Título não registrado."},
    {75, "Débito não agendado - Tipo de número de inscrição do debitado inválido."},
};

// Positions 20-44: agency, carteira, nosso número, account and "0".
QString CampoLivre(const TOtr_CobBanc_TiTulo &t)
{
    // The widths 4 + 2 + 11 + 7 + 1 make 25, exactly what positions 20 to 44 hold. Changing one
    // width shifts everything after it.
    const TOtr_CobBanc_ContaBancaria &c = t.fCedente.fContaBancaria;
    return ZD(c.fCodigoAgencia, 4) + ZD(t.fCarteira, 2) + ZD(t.fNossoNumero, 11) + ZD(c.fNumeroConta, 7) + u'0';
}

QString FatorEValor(const TOtr_CobBanc_TiTulo &t)
{
    // Kept apart because the barcode and the typeable line both need the factor in four positions
    // followed by the amount.
    return Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento);
}

QString CodigoBarraSemDigitoBradesco(const TOtr_CobBanc_TiTulo &t)
{
    // Gives 43 characters, one short of the full barcode. The bank code comes from the assignor's
    // account, not from FCodigoBanco.
    return ZD(t.fCedente.fContaBancaria.fBanco.fCodigo, 3) + u'9' + FatorEValor(t) + CampoLivre(t);
}

}  // namespace

TOtr_CobBanc_IntArq_Bradesco::TOtr_CobBanc_IntArq_Bradesco()
{
    FNomeBanco = QStringLiteral("Bradesco");
    FCodigoBanco = QStringLiteral("237");
}

QString TOtr_CobBanc_IntArq_Bradesco::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Two positions of carteira and eleven of number, thirteen in all, which is the text the check
    // digit is calculated on.
    return Z(ATitulo.fCarteira, 2) + Z(ATitulo.fNossoNumero, 11);
}

QString TOtr_CobBanc_IntArq_Bradesco::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Remainder 1 is "P", as the remittance detail writes it: the boleto and the file carry
    // one digit.
    const int lResto = T_CBUtil::Modulo11(ATitulo.NossoNumeroCompleto(), 7, true).toInt();
    // Remainders 0 and 1 need cases of their own because 11 minus either has two digits, 11 or 10.
    // From 2 to 10 the subtraction gives one digit: remainder 3 gives "8", remainder 10 gives "1".
    if (lResto == 0)
        return QStringLiteral("0");
    if (lResto == 1)
        return QStringLiteral("P");
    return QString::number(11 - lResto);
}

QString TOtr_CobBanc_IntArq_Bradesco::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Carteira and number appear as stored, without filling, so a number kept as "123" prints as
    // "123".
    return ATitulo.fCarteira + u'/' + ATitulo.fNossoNumero + u'-' + ATitulo.DigitoNossoNumero();
}

QString TOtr_CobBanc_IntArq_Bradesco::GetLocalPagamentoPadrao()
{
    return QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO BANCO BRADESCO\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO BANCO BRADESCO");
}

QString TOtr_CobBanc_IntArq_Bradesco::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Uses the same string as GetCodigoBarra, so the digit given here is the one inside the
    // barcode.
    return DigitoCodigoBarra(CodigoBarraSemDigitoBradesco(ATitulo));
}

QString TOtr_CobBanc_IntArq_Bradesco::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigitoBradesco(ATitulo);
    // Index 4 lies just after the bank code and the "9", which makes the digit the fifth character
    // and moves the rest one place right, bringing the length to 44. The digit is calculated
    // before the insertion changes the string.
    lCodigo.insert(4, DigitoCodigoBarra(lCodigo));
    return lCodigo;
}

QString TOtr_CobBanc_IntArq_Bradesco::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // The line starts with "237" whatever the account says, and only the agency is reduced
    // to digits: carteira, nosso número and account are filled as stored.
    const QString lLivre = ZD(ATitulo.fCedente.fContaBancaria.fCodigoAgencia, 4) + Z(ATitulo.fCarteira, 2) +
                           Z(ATitulo.fNossoNumero, 11) + Z(ATitulo.fCedente.fContaBancaria.fNumeroConta, 7) + u'0';
    // The digit is the barcode's, so line and barcode describe the same number when the account's
    // bank code is 237 and the stored fields hold digits only.
    return LinhaDigitavel(QStringLiteral("2379") + CalcularDigitoCodigoBarra(ATitulo) + FatorEValor(ATitulo) + lLivre);
}

bool TOtr_CobBanc_IntArq_Bradesco::GerarRemessa240(TOtr_CobBanc_Controle &, QStringList &)
{
    // Thrown before the list is touched, so nothing is added to it.
    throw TExceptionValidacao(QStringLiteral("Modelo de 240 Bytes nao disponivel para o Banco Bradesco!"));
}

bool TOtr_CobBanc_IntArq_Bradesco::LerRetorno240(TOtr_CobBanc_Controle &, const QStringList &)
{
    throw TExceptionValidacao(QStringLiteral("Modelo de 240 Bytes não disponivel para o Banco Bradesco!"));
}

namespace {

using namespace RetornoProprio;

}  // namespace

// The generic detail with the bank's own fields added.
const TRetornoProprio *TOtr_CobBanc_IntArq_Bradesco::Retorno(TCobBanc_LayoutArquivo ALayout) const
{
    // Only CNAB 400 has additions; other layouts go to the base class, and the static reader below
    // is not built for them.
    if (ALayout != CobBancLA_CNAB400)
        return TOtr_CobBanc_InterfaceArquivoZelnar::Retorno(ALayout);
    // clang-format off
    static const TRetornoBanco400 lRetorno("Bradesco retorno CNAB 400", {
        {101, 107, Leitura::InteiroAparadoEstrito, "NumeroArquivo", [](C &c, Lido &l) { c.Controle.fNumeroArquivo = qint32(l.Inteiro); }},
    }, CamposRetorno400Genericos(), {
        {109, 110, Leitura::ComoLido,          "CodigoRetorno",    [](C &c, Lido &l) { c.Titulo->fCodigoRetorno = l.Texto.toString(); }},
        {319, 328, Leitura::ComoLido,          "CodigoOcorrencia", [](C &c, Lido &l) { c.Titulo->fCodigoOcorrencia = l.Texto.toString(); }},
        // The title's due date, so a return can be matched by it as well.
        {147, 152, Leitura::DataDDMMYYOuVazia, "DataVencimento",   [](C &c, Lido &l) { c.Titulo->fDataVencimento = l.Data; }},
    }, [](C &c, const QString &ALinha) {
        // The generic step must come first: the description set next is looked up from the
        // rejection motive in the title, and setting it last makes the bank's own text the one
        // that stays.
        LerDetalheRetorno400Generico(c, ALinha);
        c.Titulo->fDescricaoMotivoRejeicaoComando = GetDescricaoMotivoRejeicao(c.Titulo->fMotivoRejeicaoComando);
    }, true);
    // clang-format on
    return &lRetorno.Retorno();
}

QString TOtr_CobBanc_IntArq_Bradesco::GetDescricaoMotivoRejeicao(const QString &ACodigo)
{
    bool lOk = false;
    // Blanks around the code are dropped first. Text that is not a whole number clears lOk and,
    // like zero, gives an empty description.
    const int lCodigo = ACodigo.trimmed().toInt(&lOk);
    if (!lOk || lCodigo == 0)
        return QString();
    for (const TMotivo &m : kMotivos)
        if (m.Codigo == lCodigo)
            return QString::fromUtf8(m.Texto);
    // Reached by a valid non-zero number missing from kMotivos: "99" ends here, while "08" has
    // already returned its text and "00" an empty one.
    return QStringLiteral("Erro desconhecido.");
}
