/*
 * Flattens titles into records of texts, numbers and dates ready to print, and can store such
 * records in a dataset. Montar for a list drops the titles Imprimivel refuses, builds a record for
 * each of the others and sorts them. Montar for one title first writes the bank's usual form of
 * the printed numbers and then replaces it where the account has its own mask; it may also change
 * the title, so the order of its steps matters. CriarCampos and Gravar both walk kCampos, and the
 * first must have created the dataset before the second fills it.
 */
#include "boletoimpressao/uTOtr_BoletoRegistro.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

#include "SysUtils.h"
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "TPZ_Numeric.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "uT_TipoComumException.h"

namespace {

const QChar CR(13);

// "0" in front until the text has at least n characters; a longer text stays whole.
QString Fill(const QString &pTexto, int n)
{
    // Fill("57", 4) gives "0057"; an empty text becomes n zeros.
    return pTexto.size() >= n ? pTexto : QString(n - pTexto.size(), QLatin1Char('0')) + pTexto;
}

QString Data(TDateTime pData)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), pData);
}

bool Presente(double pValor)
{
    // Compared after rounding to cents: 0.004 counts as nothing and 0.01 as an amount, so no line
    // reading R$ 0,00 gets into the instructions.
    return TPZ_Numeric::Arredondar(pValor, 2, true) != 0;
}

QString Identificacao(const TOtr_CobBanc_TiTulo &t)
{
    // Opens the error messages of Inteiro and AplicarMascara, so that the title at fault can be
    // found in a long list.
    return QStringLiteral("Título (Nosso Número: %1, Documento: %2)").arg(t.NossoNumero(), t.NumeroDocumento());
}

// A text that must hold a whole number of days or an integer id.
qint64 Inteiro(const TOtr_CobBanc_TiTulo &t, const char *pCampo, const QString &pValor)
{
    bool lOk = false;
    // Outer blanks are dropped, so " 15 " is 15. An empty text does not convert and raises like
    // "15,5", which is why both callers test for blank first.
    const qint64 n = pValor.trimmed().toLongLong(&lOk);
    if (!lOk)
        throw TExceptionValidacao(QStringLiteral("%1: o campo %2 (\"%3\") não é um número.")
                                      .arg(Identificacao(t), QLatin1String(pCampo), pValor));
    return n;
}

QString TipoInscricao(TCobBanc_TipoInscricao p)
{
    return p == CobBancTi_PessoaJuridica ? QStringLiteral("J") : QStringLiteral("F");
}

// A mask letter and where its value comes from.
struct TLetraMascara {
    QChar Letra;
    QString Valor;
};

// The account's masks: each letter takes the characters of its value, zero-filled to the
// number of times it occurs; O is the modulo-11 digit of the digits written so far. A value
// longer than its letters would print a number other than the registered one: refused.
QString AplicarMascara(const TOtr_CobBanc_TiTulo &t, const QString &pMascara, const std::vector<TLetraMascara> &pLetras,
                       bool pDigitoO)
{
    // First pass: count the letters. Mask AAAA/CCCCC with A = 57 and C = 1234 counts 4 and 5, the
    // values are padded to 0057 and 01234, and the last pass writes 0057/01234.
    std::vector<int> lQuantidade(pLetras.size(), 0);
    // Gives the place of a letter in pLetras, or -1 for a character that is no key and is copied
    // as it stands. Case counts: a small a is plain text.
    auto Indice = [&](QChar c) {
        for (size_t i = 0; i < pLetras.size(); ++i)
            if (pLetras[i].Letra == c)
                return int(i);
        return -1;
    };
    for (const QChar c : pMascara)
        if (const int i = Indice(c); i >= 0)
            ++lQuantidade[i];
    std::vector<QString> lValores(pLetras.size());
    for (size_t i = 0; i < pLetras.size(); ++i) {
        // A letter missing from the mask is skipped before the length test, so a long value that
        // is not printed cannot raise.
        if (lQuantidade[i] == 0)
            continue;
        if (pLetras[i].Valor.size() > lQuantidade[i])
            throw TExceptionValidacao(
                QStringLiteral("%1: o valor \"%2\" da letra %3 não cabe na máscara \"%4\". Corrija a máscara nas "
                               "configurações de boleto da conta.")
                    .arg(Identificacao(t), pLetras[i].Valor, QString(pLetras[i].Letra), pMascara));
        lValores[i] = Fill(pLetras[i].Valor, lQuantidade[i]);
    }
    // The next unread character per letter. The letters of one value may stand apart: AA-AA with
    // 57 gives 00-57.
    std::vector<int> lPosicao(pLetras.size(), 0);
    QString r;
    for (const QChar c : pMascara) {
        // The digit covers what stands to the left of the O, so its place in the mask matters.
        // With pDigitoO false, as for the agency mask, O is no key and is copied as a plain
        // character.
        if (pDigitoO && c == QLatin1Char('O')) {
            r += T_CBUtil::Modulo11(TPZ_String::GetNumber(r), 9, false);
            continue;
        }
        const int i = Indice(c);
        if (i < 0) {
            r += c;
            continue;
        }
        // Cannot run past the end: after the length test and Fill, the value has exactly as many
        // characters as the mask has of its letter.
        r += lValores[i].at(lPosicao[i]++);
    }
    return r;
}

// The bank's usual print of agency and beneficiary, kept unless the account has a
// FormatoAgencia_CB mask. Depending on the bank, the second part is the account number or the
// beneficiary code, with its own width; the agency is padded to 4 except for 104.
QString AgenciaCodigo(const TOtr_CobBanc_TiTulo &t, const QString &pBanco)
{
    const auto &c = t.Cedente().ContaBancaria();
    const QString A = c.CodigoAgencia(), a = c.DigitoAgencia(), C = c.NumeroConta(), cd = c.DigitoConta();
    const QString B = t.Cedente().CodigoCedente(), b = t.Cedente().DigitoCodigoCedente();
    if (pBanco == QLatin1String("001") || pBanco == QLatin1String("237"))
        return Fill(A, 4) + u'-' + a + u'/' + Fill(C, 7) + u'-' + cd;
    // A blank account digit takes its dash with it: agency 57-1 and account 1234 give
    // 0057-1/00001234.
    if (pBanco == QLatin1String("353") || pBanco == QLatin1String("033") || pBanco == QLatin1String("008"))
        return Fill(A, 4) + u'-' + a + u'/' + Fill(C, 8) + (cd.trimmed().isEmpty() ? QString() : u'-' + cd);
    if (pBanco == QLatin1String("341"))
        return Fill(A, 4) + u'/' + Fill(C, 5) + u'-' + cd;
    if (pBanco == QLatin1String("104"))
        return A + u'/' + B + u'-' + b;
    // The account digit follows without a dash: account 1234 with digit 5 gives 0012345.
    if (pBanco == QLatin1String("399") || pBanco == QLatin1String("208"))
        return Fill(A, 4) + u'/' + Fill(C, 6) + cd;
    return Fill(A, 4) + u'-' + a + QStringLiteral(" / ") + Fill(B, 7) + u'-' + b;
}

// The bank's usual print of the title's number, kept unless FormatoNossoNumero is set. The title
// is not const because the branch for 399 writes to it.
QString NossoNumeroImpresso(TOtr_CobBanc_TiTulo &t, const QString &pBanco)
{
    const QString N = t.NossoNumero(), K = t.Carteira();
    if (pBanco == QLatin1String("341"))
        return K + u'/' + Fill(N, 8) + u'-' + t.DigitoNossoNumero();
    // Seven plus ten characters and no check digit: code 1234567 and number 89 give 1234567
    // followed by 0000000089.
    if (pBanco == QLatin1String("001"))
        return Fill(t.Cedente().CodigoCedente(), 7) + Fill(N, 10);
    if (pBanco == QLatin1String("104")) {
        // 14 plus the number padded to 15 makes 17 digits, and the check digit is computed over
        // them, prefix included.
        const QString lBase = QStringLiteral("14") + Fill(N, 15);
        return lBase + u'-' + T_CBUtil::Modulo11(lBase, 9, false);
    }
    if (pBanco == QLatin1String("399")) {
        // The padded code is stored back in the title, 77 as 00077. Montar calls this before it
        // applies the mask, so the letter R of a mask sees the padded code.
        t.SetCodigoTransmicao(Fill(t.CodigoTransmicao(), 5));
        return t.CodigoTransmicao() + Fill(N, 5) + u'-' + t.DigitoNossoNumero();
    }
    return K + u'/' + Fill(N, 11) + u'-' + t.DigitoNossoNumero();
}

// Gathers the printed instructions, a line for each condition that applies; if none does, the text
// is empty. The order of the blocks is the printed order, save that the original due date is moved
// to the top.
QString Instrucao(const TOtr_CobBanc_TiTulo &t)
{
    QString r;
    // Puts the break before the line, so a text whose first line is added this way begins with a
    // break.
    const auto Add = [&r](const QString &x) { r += CR + x; };
    const QString lBaixa = t.DiasParaBaixa().trimmed();
    // Due on the 10th with 5 days prints the 15th. Blank or 0 means no limit.
    if (!lBaixa.isEmpty() && lBaixa != QLatin1String("0"))
        r += QStringLiteral("Sr. Caixa, não receber esse boleto após ") +
             Data(IncDay(t.DataVencimento(), Inteiro(t, "DiasParaBaixa", t.DiasParaBaixa())));
    // Shown when the due date has moved later. At this point r holds at most the sentence on late
    // payment, which becomes the second line.
    if (t.DataVencimentoAnterior() != 0 && t.DataVencimento() > t.DataVencimentoAnterior()) {
        const QString lAntes = r;
        r = QStringLiteral("Vencimento Original: ") + Data(t.DataVencimentoAnterior());
        if (!lAntes.trimmed().isEmpty())
            r += CR + lAntes;
    }
    const double lAbatimento = t.ValorAbatimento().ToDouble();
    if (Presente(lAbatimento))
        Add(QStringLiteral("Conceder abatimento de ") + TOtr_BoletoRegistro::Dinheiro(lAbatimento) +
            QStringLiteral(" até a data de vencimento"));
    const double lDesconto = t.ValorDesconto().ToDouble();
    if (Presente(lDesconto)) {
        if (t.DataDesconto() == t.DataVencimento())
            Add(QStringLiteral("Conceder desconto de ") + TOtr_BoletoRegistro::Dinheiro(lDesconto) +
                QStringLiteral(" até a data de vencimento"));
        else
            Add(QStringLiteral("Conceder desconto de ") + TOtr_BoletoRegistro::Dinheiro(lDesconto) +
                QStringLiteral(" até ") + Data(t.DataDesconto()));
    }
    if (const double v = t.ValorMoraJuros().ToDouble(); Presente(v))
        Add(QStringLiteral("Cobrar juros de ") + TOtr_BoletoRegistro::Dinheiro(v) + QStringLiteral(" por dia de atraso"));
    if (const double v = t.ValorMoraMulta().ToDouble(); Presente(v))
        Add(QStringLiteral("Cobrar multa de ") + TOtr_BoletoRegistro::Dinheiro(v) + QStringLiteral(" após o vencimento"));
    const QString lProtesto = t.DiasParaProtesto().trimmed();
    const bool lDias = !lProtesto.isEmpty() && lProtesto != QLatin1String("0");
    // This type prints the number of days, and its date need not lie after the due date; the other
    // types print the date itself and require it to be later. Blank or 0 days suppress both.
    if (t.TipoDiasProtesto() == TpDiaProt_CorridoNegativar) {
        if (t.DataProtesto() != 0 && lDias)
            Add(QStringLiteral("Após ") + t.DiasParaProtesto() + QStringLiteral(" dias o cliente será negativado!"));
    } else if (t.DataProtesto() != 0 && t.DataProtesto() > t.DataVencimento() && lDias) {
        Add(QStringLiteral("Protestar em ") + Data(t.DataProtesto()));
    }
    if (!t.InstrucaoAdicional().isEmpty())
        Add(t.InstrucaoAdicional());
    if (const double v = t.TaxaFinanceira().ToDouble(); Presente(v))
        Add(QStringLiteral("Taxa do Boleto: ") + TOtr_BoletoRegistro::Dinheiro(v));
    if (t.ImprimeDocInstrucao() && !t.NroNota().trimmed().isEmpty())
        Add(QStringLiteral("Nro. da Nota: ") + t.NroNota());
    return r;
}

QString Valor(double v)
{
    return FormatFloat(QStringLiteral(",0.00"), v);
}

}  // namespace

QString TOtr_BoletoRegistro::Dinheiro(double pValor)
{
    // 1234.5 gives R$ 1.234,50 where the point separates thousands and the comma decimals.
    return FormatFloat(QStringLiteral("R$ #,##0.00"), pValor);
}

QString TOtr_BoletoRegistro::SiglaEspecie(TCtaCorrenteEspecieTitulo pEspecie)
{
    // Indexed by the enum's numeric value: 0 is CH, 1 is DM, 32 is OU. The order must follow
    // TCtaCorrenteEspecieTitulo; a value inserted there shifts the codes after it.
    static constexpr std::array<const char *, 33> kSiglas = {
        "CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR",
        "NP", "NPR", "TM", "TS", "NS", "RC", "FAT", "ND", "AP", "ME", "PC",
        "NF", "DD", "CPR", "WAR", "DAE", "DAM", "DAU", "EN", "CC", "BDP", "OU",
    };
    // The unsigned cast makes a negative value huge, so one test rejects both ends and the code
    // stays blank.
    return size_t(pEspecie) < kSiglas.size() ? QLatin1String(kSiglas[pEspecie]) : QString();
}

bool TOtr_BoletoRegistro::Imprimivel(const TOtr_CobBanc_TiTulo &pTitulo)
{
    // A web-service title takes its bar code and digit line from the Ws fields, see Montar, so one
    // that is not confirmed is held back.
    return !(pTitulo.TipoGeracao() == CobBancTpGer_WebService && !pTitulo.WsConfirmado());
}

// Builds one record. A value that does not fit its mask, or a number field holding other text,
// raises TExceptionValidacao, and one such title stops the whole list. pHoje gives the mask's year
// when the title has no processing date; 0 means today.
TRegistroBoleto TOtr_BoletoRegistro::Montar(TOtr_CobBanc_TiTulo &t, TDateTime pHoje)
{
    TRegistroBoleto r;
    const TOtr_CobBanc_Cedente &ced = t.Cedente();
    const TOtr_CobBanc_ContaBancaria &cc = ced.ContaBancaria();
    const TOtr_CobBanc_Pessoa &sac = t.Sacado();
    r.Cedente_BC_Codigo = cc.Banco().Codigo();
    r.Cedente_BC_Digito = cc.Banco().Digito();
    // Also the check that the own layer serves the bank: its factory raises otherwise.
    r.Cedente_BC_Nome = cc.Banco().Nome();
    const QString &lBanco = r.Cedente_BC_Codigo;

    r.TipoOcorrencia = qint32(t.TipoOcorrencia());
    r.OcorrenciaOriginal = t.OcorrenciaOriginal();
    r.DescricaoOcorrenciaOriginal = t.DescricaoOcorrenciaOriginal();
    r.Cedente_Codigo = ced.CodigoCedente();
    r.Cedente_Nome = ced.Nome();
    r.Cedente_TipoInscricao = TipoInscricao(ced.TipoInscricao());
    r.Cedente_NumeroCPFCGC = TPZ_Validacao::CNPJ_CPFSetMask(ced.NumeroCPFCGC());
    r.Cedente_Rua = ced.Endereco().Rua();
    r.Cedente_Numero = ced.Endereco().Numero();
    r.Cedente_Complemento = ced.Endereco().Complemento();
    r.Cedente_Bairro = ced.Endereco().Bairro();
    r.Cedente_Cidade = ced.Endereco().Cidade();
    r.Cedente_EMail = ced.Endereco().EMail();
    r.Cedente_Estado = ced.Endereco().Estado();
    r.Cedente_CEP = ced.Endereco().CEP();
    r.Cedente_Telefone = ced.Endereco().Telefone();
    r.Cedente_CC_CodigoAgencia = cc.CodigoAgencia();
    r.Cedente_CC_DigitoAgencia = cc.DigitoAgencia();
    r.Cedente_CC_NumeroConta = cc.NumeroConta();
    r.Cedente_CC_DigitoConta = cc.DigitoConta();
    r.Cedente_CC_NomeCliente = cc.NomeCliente();
    r.Cedente_CC_AgCodCed = AgenciaCodigo(t, lBanco);

    r.Sacado_Nome = sac.Nome();
    r.Sacado_TipoInscricao = TipoInscricao(sac.TipoInscricao());
    r.Sacado_NumeroCPFCGC = TPZ_Validacao::CNPJ_CPFSetMask(sac.NumeroCPFCGC());
    r.Sacado_Rua = sac.Endereco().Rua();
    r.Sacado_Numero = sac.Endereco().Numero();
    r.Sacado_Complemento = sac.Endereco().Complemento();
    r.Sacado_Bairro = sac.Endereco().Bairro();
    r.Sacado_Cidade = sac.Endereco().Cidade();
    r.Sacado_EMail = sac.Endereco().EMail();
    r.Sacado_Estado = sac.Endereco().Estado();
    r.Sacado_CEP = sac.Endereco().CEP();

    r.LocalPagamento = t.LocalPagamento();
    // Goes through a number, so 000123 becomes 123. Blank stays blank.
    if (!t.SeuNumero().trimmed().isEmpty())
        r.SeuNumero = QString::number(Inteiro(t, "SeuNumero", t.SeuNumero()));
    // Runs even if a mask replaces its result, as it also pads CodigoTransmicao for bank 399.
    r.NossoNumero = NossoNumeroImpresso(t, lBanco);
    r.NossoNumeroCompleto = t.NossoNumeroCompleto();
    r.NumeroDocumento = t.NumeroDocumento();
    // For 104 the print shows RG, while the mask letter C below still takes the title's own
    // Carteira.
    r.Carteira = lBanco == QLatin1String("104") ? QStringLiteral("RG") : t.Carteira();
    r.AceiteDocumento = t.AceiteDocumento() == CobBancAd_Sim ? QStringLiteral("SIM") : QStringLiteral("NAO");
    r.EspecieDocumento = SiglaEspecie(t.EspecieDocumento());

    if (!t.FormatoNossoNumero().isEmpty()) {
        // The year of the title's processing: a reprint in January keeps the registered number.
        const TDateTime lProcessado = t.DataProcessamento() != 0 ? t.DataProcessamento() : (pHoje != 0 ? pHoje : Date());
        // X stands for a constant 1, so XX would print 01. Mask AA/NNNNN-M with year 24, number
        // 123 and digit 7 gives 24/00123-7. The last argument makes O a computed digit.
        r.NossoNumero = AplicarMascara(t, t.FormatoNossoNumero(),
                                       {{u'A', FormatDateTime(QStringLiteral("yy"), lProcessado)},
                                        {u'B', ced.CodigoCedente()},
                                        {u'C', t.Carteira()},
                                        {u'N', t.NossoNumero()},
                                        {u'M', t.DigitoNossoNumero()},
                                        {u'R', t.CodigoTransmicao()},
                                        {u'X', QStringLiteral("1")},
                                        {u'Z', t.ByteGeracao()}},
                                       true);
    }
    // The letters change meaning here: A is the agency and C the account, where the mask above
    // uses them for the year and Carteira.
    if (!t.FormatoAgencia_CB().isEmpty())
        r.Cedente_CC_AgCodCed = AplicarMascara(t, t.FormatoAgencia_CB(),
                                               {{u'A', cc.CodigoAgencia()},
                                                {u'B', cc.DigitoAgencia()},
                                                {u'C', cc.NumeroConta()},
                                                {u'D', cc.DigitoConta()},
                                                {u'E', ced.CodigoCedente()},
                                                {u'F', ced.DigitoCodigoCedente()},
                                                {u'P', cc.PostoBeneficiario()}},
                                               false);

    r.DataProcessamento = t.DataProcessamento();
    r.DataDocumento = t.DataDocumento();
    r.DataVencimento = t.DataVencimento();
    r.DataOcorrencia = t.DataOcorrencia();
    r.DataCredito = t.DataCredito();
    r.DataAbatimento = t.DataAbatimento();
    r.DataDesconto = t.DataDesconto();
    r.DataMoraJuros = t.DataMoraJuros();
    r.DataProtesto = t.DataProtesto();
    r.DataBaixa = t.DataBaixa();
    r.ValorDocumento = t.ValorDocumento().ToDouble();
    r.ValorDespesaCobranca = t.ValorDespesaCobranca().ToDouble();
    r.ValorAbatimento = t.ValorAbatimento().ToDouble();
    r.ValorDesconto = t.ValorDesconto().ToDouble();
    r.ValorMoraJuros = t.ValorMoraJuros().ToDouble();
    r.ValorIOF = t.ValorIOF().ToDouble();
    r.ValorOutrasDespesas = t.ValorOutrasDespesas().ToDouble();
    r.ValorOutrosCreditos = t.ValorOutrosCreditos().ToDouble();
    r.ValorPago = t.ValorPago().ToDouble();
    r.ValorLiquidoACreditar = t.ValorLiquidoACreditar().ToDouble();
    r.Instrucao = Instrucao(t);

    const QString lImagem = t.EnderecoImgBoleto().trimmed();
    // The picture is optional: a blank path, a folder, or a missing or unreadable file leaves
    // Imagem empty and raises nothing.
    if (!lImagem.isEmpty() && QFileInfo(lImagem).isFile()) {
        QFile f(lImagem);
        if (f.open(QIODevice::ReadOnly))
            r.Imagem = f.readAll();
    }
    if (t.TipoGeracao() == CobBancTpGer_WebService) {
        r.CodigoBarra = t.WsCodBarras();
        r.LinhaDigitavel = t.WsLinhaDigitavel();
    } else {
        r.CodigoBarra = t.CodigoBarra();
        r.LinhaDigitavel = t.RepresentacaoNumerica();
    }
    r.QrCodePix = t.QrCodePix();

    const auto &lItens = t.fRaros.Ler();
    for (int i = 0; i < lItens.fDiscriminacaoItemList.Count(); ++i) {
        const auto &it = lItens.fDiscriminacaoItemList.GetItem(i);
        r.DiscriminacaoItens += CR + it.Descricao() + QStringLiteral(" - R$ ") + Valor(it.Valor());
    }
    for (int i = 0; i < lItens.fDiscriminacaoMensalidadeList.Count(); ++i) {
        const auto &it = lItens.fDiscriminacaoMensalidadeList.GetItem(i);
        // An item with a value adds one line to each of two texts, so line n of one belongs to
        // line n of the other; both must be appended together. An item of value 0 has no amount to
        // show and goes to the remarks.
        if (it.Valor() != 0) {
            r.DiscriminacaoMensalidade += CR + it.Descricao();
            r.DiscriminacaoMensalidadeValor += CR + QStringLiteral("R$ ") + Valor(it.Valor());
        } else {
            r.DiscriminacaoMensalidadeObs += CR + it.Descricao();
        }
    }
    r.QuantidadeParcela = t.QuantidadeParcela();
    r.NroParcela = t.NroParcela();
    r.ClienteID = t.ClienteID();
    r.ContaID = t.ContaID();
    return r;
}

// The order of the result is the order of printing. Titles left out raise nothing, so the result
// can be empty even for a full list.
std::vector<TRegistroBoleto> TOtr_BoletoRegistro::Montar(TOtr_CobBanc_TiTuloList &pLista, TDateTime pHoje)
{
    std::vector<TRegistroBoleto> r;
    r.reserve(size_t(pLista.Count()));
    for (int i = 0; i < pLista.Count(); ++i) {
        TOtr_CobBanc_TiTulo &t = pLista.GetItem(i);
        if (Imprimivel(t))
            r.push_back(Montar(t, pHoje));
    }
    // Client, then account, then due date. The sort is stable, so titles equal in all three keep
    // the list's order.
    std::stable_sort(r.begin(), r.end(), [](const TRegistroBoleto &a, const TRegistroBoleto &b) {
        if (a.ClienteID != b.ClienteID)
            return a.ClienteID < b.ClienteID;
        if (a.ContaID != b.ContaID)
            return a.ContaID < b.ContaID;
        return a.DataVencimento < b.DataVencimento;
    });
    return r;
}

namespace {

// Field name, type and the record's value, in the record's order.
struct TCampoRegistro {
    const char *Nome;
    TFieldType Tipo;
    // Null for a column that exists but is left unset; Gravar skips it.
    void (*Gravar)(TField &, const TRegistroBoleto &);
};

// The member's name becomes the column's name, so renaming a member of TRegistroBoleto renames the
// column for whoever reads the dataset.
#define TXT(Campo) {#Campo, ftString, [](TField &f, const TRegistroBoleto &r) { f.SetAsString(r.Campo); }}
#define MEMO(Campo) {#Campo, ftMemo, [](TField &f, const TRegistroBoleto &r) { f.SetAsString(r.Campo); }}
#define INT(Campo) {#Campo, ftInteger, [](TField &f, const TRegistroBoleto &r) { f.SetAsInteger(r.Campo); }}
#define VAL(Campo) {#Campo, ftFloat, [](TField &f, const TRegistroBoleto &r) { f.SetAsFloat(r.Campo); }}
// A zero date leaves the field unset instead of storing a day in 1899.
#define DAT(Campo)                                                                                                     \
    {#Campo, ftDate, [](TField &f, const TRegistroBoleto &r) {                                                       \
         if (r.Campo != 0)                                                                                              \
             f.SetAsDateTime(r.Campo);                                                                                  \
     }}

// Texts without a width: the record keeps long texts whole (a PIX code, the instructions).
const TCampoRegistro kCampos[] = {
    INT(TipoOcorrencia), TXT(OcorrenciaOriginal), TXT(DescricaoOcorrenciaOriginal),
    TXT(Cedente_Codigo), TXT(Cedente_Nome), TXT(Cedente_TipoInscricao), TXT(Cedente_NumeroCPFCGC),
    TXT(Cedente_Rua), TXT(Cedente_Numero), TXT(Cedente_Complemento), TXT(Cedente_Bairro),
    TXT(Cedente_Cidade), TXT(Cedente_EMail), TXT(Cedente_Estado), TXT(Cedente_CEP),
    TXT(Cedente_CC_CodigoAgencia), TXT(Cedente_CC_DigitoAgencia), TXT(Cedente_CC_NumeroConta),
    TXT(Cedente_CC_DigitoConta), TXT(Cedente_CC_NomeCliente), TXT(Cedente_BC_Codigo),
    TXT(Cedente_BC_Digito), TXT(Cedente_BC_Nome), TXT(Cedente_CC_AgCodCed),
    TXT(Sacado_Nome), TXT(Sacado_TipoInscricao), TXT(Sacado_NumeroCPFCGC), TXT(Sacado_Rua),
    TXT(Sacado_Numero), TXT(Sacado_Complemento), TXT(Sacado_Bairro), TXT(Sacado_Cidade),
    TXT(Sacado_EMail), TXT(Sacado_Estado), TXT(Sacado_CEP),
    {"Sacado_CC_CodigoAgencia", ftString, nullptr}, {"Sacado_CC_DigitoAgencia", ftString, nullptr},
    {"Sacado_CC_NumeroConta", ftString, nullptr}, {"Sacado_CC_DigitoConta", ftString, nullptr},
    {"Sacado_CC_NomeCliente", ftString, nullptr}, {"Sacado_BC_Codigo", ftString, nullptr},
    {"Sacado_BC_Digito", ftString, nullptr}, {"Sacado_BC_Nome", ftString, nullptr},
    TXT(LocalPagamento), TXT(SeuNumero), TXT(NossoNumero), TXT(NossoNumeroCompleto),
    TXT(NumeroDocumento), TXT(Carteira), TXT(AceiteDocumento), TXT(EspecieDocumento),
    DAT(DataProcessamento), DAT(DataDocumento), DAT(DataVencimento), DAT(DataOcorrencia), DAT(DataCredito),
    DAT(DataAbatimento), DAT(DataDesconto), DAT(DataMoraJuros), DAT(DataProtesto), DAT(DataBaixa),
    VAL(ValorDocumento), VAL(ValorDespesaCobranca), VAL(ValorAbatimento), VAL(ValorDesconto), VAL(ValorMoraJuros),
    VAL(ValorIOF), VAL(ValorOutrasDespesas), VAL(ValorOutrosCreditos), VAL(ValorPago), VAL(ValorLiquidoACreditar),
    MEMO(Instrucao),
    {"Imagem", ftBlob, [](TField &f, const TRegistroBoleto &r) {
         if (!r.Imagem.isEmpty())
             f.SetAsBytes(r.Imagem);
     }},
    TXT(CodigoBarra), TXT(LinhaDigitavel), MEMO(QrCodePix),
    MEMO(DiscriminacaoItens), MEMO(DiscriminacaoMensalidade), MEMO(DiscriminacaoMensalidadeValor),
    MEMO(DiscriminacaoMensalidadeObs),
    INT(QuantidadeParcela), INT(NroParcela), INT(ClienteID), INT(ContaID),
};

#undef TXT
#undef MEMO
#undef INT
#undef VAL
#undef DAT

}  // namespace

// Columns are defined in the order of kCampos. The dataset must come without definitions of its
// own, since Gravar finds a field by its position.
void TOtr_BoletoRegistro::CriarCampos(TAbsMemDataSet &pDtSet)
{
    for (const TCampoRegistro &c : kCampos)
        pDtSet.FieldDefs().Add(QLatin1String(c.Nome), c.Tipo);
    pDtSet.CreateDataSet();
}

void TOtr_BoletoRegistro::Gravar(TAbsMemDataSet &pDtSet, const TRegistroBoleto &pRegistro)
{
    pDtSet.Append();
    // i is the place in kCampos and in Fields() alike, so a dataset whose columns were created in
    // another order would get values in the wrong fields.
    for (size_t i = 0; i < std::size(kCampos); ++i)
        if (kCampos[i].Gravar)
            kCampos[i].Gravar(*pDtSet.Fields()[int(i)], pRegistro);
    pDtSet.Post();
}
