/*
 * Sends a message with attachments by building a WhatsApp link instead of calling a sending
 * service. Execute uploads the files one by one, appends each returned link to the message, adds
 * the number and hands the address to the function kept by AbrirLink. The message must arrive
 * escaped, as TextoParaLink leaves it, because Execute escapes only the links it adds. A separate
 * search lets the operator pick a number from registered parties and Google contacts.
 */
#include "mensagens/uTOtr_WhatsappSend.h"

#include <QFile>
#include <QUrl>

#include "Auxiliares.h"
#include "TPZ_String.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/uT_ConsultaContatosGoogle.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

// What would end the link's text or change it on the way ("&" a new parameter, "#" the
// fragment, "+" a blank, "%" an escape), escaped.
QString Escapar(const QString &pTexto)
{
    QString r = pTexto;
    // Percent goes first, since the later replacements add percent signs of their own: "A&B%"
    // becomes "A&B%25" and then "A%26B%25". Replaced last, it would turn "%26" into "%2526".
    r.replace(S("%"), S("%25"));
    r.replace(S("$"), S("%24"));
    r.replace(S("&"), S("%26"));
    r.replace(S("#"), S("%23"));
    r.replace(S("+"), S("%2B"));
    return r;
}

}  // namespace

TOtr_WhatsappSend::TOtr_WhatsappSend(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TOtr_WhatsappSend::~TOtr_WhatsappSend() = default;

std::function<void(const QString &)> &TOtr_WhatsappSend::AbrirLink()
{
    static std::function<void(const QString &)> f;
    return f;
}

QString TOtr_WhatsappSend::EnderecoChat()
{
    QString h = GetConfiguracaoOculta("WHATSAPP_URL_CHAT").trimmed();
    if (h.isEmpty())
        h = S("https://api.whatsapp.com");
    // Execute appends "/send?" itself, so a slash left here would be doubled.
    while (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    return h;
}

QString TOtr_WhatsappSend::TextoParaLink(const QString &pMemo, const QString &pMensagemAMais)
{
    QString t = pMemo;
    if (!pMensagemAMais.trimmed().isEmpty())
        t += QLatin1Char('\r') + pMensagemAMais;
    return Escapar(t);
}

QString TOtr_WhatsappSend::NormalizarMensagem(const QString &pMensagem)
{
    QString m = pMensagem;
    // One pass only halves a run, so five blanks go to three, two and then one.
    while (m.contains(S("  ")))
        m.replace(S("  "), S(" "));
    // LF goes before CR is expanded: an existing CR LF is cut to CR and comes back as CR LF, where
    // the other order would strip the LF just added.
    m.remove(QLatin1Char('\n'));
    m.replace(S("\r"), S("\r\n"));
    return m;
}

TWSResult TOtr_WhatsappSend::EnviarArquivo(const QString &pFileName)
{
    return T_WhatsAppUploader::EnviarArquivo(pFileName, OnProgresso);
}

QString TOtr_WhatsappSend::Execute()
{
    const auto lMostrar = [this](bool v) {
        if (OnMostrarProgresso)
            OnMostrarProgresso(v);
    };
    if (OnProgresso)
        OnProgresso(0, 1);
    lMostrar(true);
    // Escapar leaves CR LF alone, so line breaks become "%0A" only here; escaping the whole
    // message at this point would damage that escape and those already made.
    Mensagem.replace(S("\r\n"), S("%0A"));
    try {
        for (const QString &a : Anexos) {
            const TWSResult r = EnviarArquivo(a);
            if (!r.Result)
                throw TExceptionErroInterno(T_WhatsAppUploader::MensagemFalha(r.Retorno));
            // A link's own "&" or "#" would end the message's text.
            Mensagem += S("%0A") + Escapar(r.Retorno);
            // The file goes only after its link is in the message; a failed upload leaves it and
            // those after it on disk.
            QFile::remove(a);
        }
    } catch (...) {
        lMostrar(false);
        throw;
    }
    // Eleven digits are taken as a number without country code and get Brazil's 55: "11900000000"
    // gives "phone=5511900000000&". With any other length the link carries no number.
    const QString lTelefone = Numero.trimmed().size() == 11 ? S("phone=55") + Numero.trimmed() + S("&") : QString();
    const QString lLink = EnderecoChat() + S("/send?") + lTelefone + S("text=") + Mensagem;
    if (AbrirLink())
        AbrirLink()(lLink);
    lMostrar(false);
    return lLink;
}

QString TOtr_WhatsappSend::PesquisaCadastroWhatsapp(const QString &pWhere)
{
    if (TConsultaContatosGoogle::AtualizarContatosGoogle())
        TConsultaContatosGoogle::AtualizarContatosGoogle()();
    QString lWhere = pWhere;
    TPZ_DataBase::FiltraNro(lWhere, S("STATUS"), 1.0, Igual, true);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = S("Consulta de WhatsApp de Cadastros");
    // Both halves must yield the same columns, so the party's ID is cast to text, and the "G"
    // prefix keeps contact 15 ("G15") apart from party 15. Google rows carry a constant STATUS of
    // 1, so a condition on that status does not drop them.
    c.vDefinicao.SQLSelect = S(
        "SELECT TEMP.* FROM (SELECT 'N' AS GOOGLE, CAD.STATUS, CAST(CAD.ID AS VARCHAR(20)) AS ID, CAD.CNPJ_CPF, "
        "CAD.RAZAO_SOCIAL, CAD.FANTASIA, ENDE.WHATSAPP FROM CADASTRO CAD "
        "INNER JOIN CADASTRO_ENDERECO ENDE ON (ENDE.FK_CADASTRO = CAD.ID) "
        "WHERE ENDE.TIPO_ENDERECO = 0 AND ENDE.WHATSAPP IS NOT NULL AND TRIM(ENDE.WHATSAPP) <> '' "
        "UNION ALL "
        "SELECT 'S' AS GOOGLE, 1 AS STATUS, 'G' || DET.ID AS ID, '' AS CNPJ_CPF, MAS.NOME AS RAZAO_SOCIAL, "
        "MAS.NOME AS FANTASIA, DET.DADO AS WHATSAPP FROM EMAIL_GOOGLE_DETALHE DET "
        "INNER JOIN EMAIL_GOOGLE_MASTER MAS ON (MAS.ID = DET.FK_EMAIL_GOOGLE_MASTER) "
        "WHERE DET.TIPO = 1 AND DET.DADO IS NOT NULL AND TRIM(DET.DADO) <> '') AS TEMP");
    c.vDefinicao.SQLFiltro = lWhere;
    c.vDefinicao.SQLOrdem = S("RAZAO_SOCIAL");
    c.vDefinicao.FieldResult = S("WHATSAPP");
    c.AddColuna(S("Código"), S("ID"), 60);
    c.AddColuna(S("CNPJ/CPF"), S("CNPJ_CPF"), 110);
    c.AddColuna(S("Razão Social"), S("RAZAO_SOCIAL"), 260);
    c.AddColuna(S("WhatsApp"), S("WHATSAPP"), 100);
    c.AddFiltro(S("Razão Social"), S("RAZAO_SOCIAL"), S("RAZAO_SOCIAL"), TpFltr_Texto);
    c.AddFiltro(S("Fantasia"), S("FANTASIA"), S("FANTASIA"), TpFltr_Texto);
    c.AddFiltro(S("Código"), S("ID"), S("ID"), TpFltr_Texto);
    // CPF and CNPJ search the same column and differ only in the input mask.
    c.AddFiltro(S("CPF"), S("CNPJ_CPF"), S("CNPJ_CPF"), TpFltr_Texto, S("999.999.999-99;1; "));
    c.AddFiltro(S("CNPJ"), S("CNPJ_CPF"), S("CNPJ_CPF"), TpFltr_Texto, S("!AA.AAA.AAA/AAAA-AA;1; "));
    c.FDBGridDrawColumnCell = TPZ_ConsultaComum::Destaque(S("GOOGLE"), S("S"), 0xC0DCC0, 0x6BAD6B);
    return TPZ_ConsultaComum::ParaTexto(c.Execute(nullptr));
}
