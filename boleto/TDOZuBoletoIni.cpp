// The boleto component's INI exchange: its whole state read from INI text or a file, and
// its settings and titles written back as INI text.
#include "boleto/TDOZuBoleto.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "Currency.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TEnumTraits.h"
#include "TIniFile.h"
#include "Windows1252.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "uT_TipoComumChaveOculta.h"

// The sealed form of the fiscal-document settings (DOZuDFeConfiguracoes.h, whose enumerations
// clash with the boleto ones of the same names): the same secrets, the same key, one form.
bool SegredoConfProtegido(const QByteArray &ADecodificado);
QString ProtegerSegredoConf(const QByteArray &ASegredo, const QString &AChave);
// The two functions that read a sealed secret take raw bytes, so TLeitorIni::Segredo removes the
// base64 layer first. ProtegerSegredoConf returns text that TGravadorIni::Segredo puts in the INI
// as it stands.
bool DesprotegerSegredoConf(const QByteArray &ADecodificado, const QString &AChave, QByteArray &ASegredo);

namespace {

// Shared by the two places in LerArqIni that refuse to go on without a bank: the end of the bank
// choice in BANCO, and the check before the first title.
const QString kBancoNaoDefinido = QStringLiteral("Banco não definido ou não implementado no DOZuBoleto!");
// Compared with FBanco->Nome() to tell that no concrete bank is in place. The text has to stay
// equal to the name the bank reports in that state, or LerArqIni stops noticing an undefined bank.
const QString kNomeBancoBase = QStringLiteral("Não definido");

// Inline INI text: "\x" and two hexadecimal digits stand for the character of that code in
// the ANSI code page; a code the page lacks gives a blank.
int ValorHexadecimal(QChar c)
{
    // Works on the UTF-16 unit and accepts ASCII digits and letters in either case: '7' gives 7,
    // 'c' and 'C' both give 12.
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // Minus one cannot be a digit's value, so the caller can tell "not hexadecimal" from a zero
    // digit and leave the text as it was.
    return -1;
}

// Walks the text once and copies what is not a complete code unchanged. "\x41" becomes 4 * 16 + 1
// = 65, the letter A, while "\x4G", "\X41" and a code cut short at the end of the text stay
// literal.
QString TrocarCodigosHexadecimais(const QString &ATexto)
{
    QString lTexto;
    lTexto.reserve(ATexto.size());
    for (qsizetype i = 0; i < ATexto.size(); ++i) {
        // The code takes four characters, i to i + 3, so i + 3 must still be a valid index. This
        // test comes before the at() calls further ahead, which must not go past the end.
        if (ATexto.at(i) == u'\\' && i + 3 < ATexto.size() && ATexto.at(i + 1) == u'x') {
            const int lAlto = ValorHexadecimal(ATexto.at(i + 2));
            const int lBaixo = ValorHexadecimal(ATexto.at(i + 3));
            if (lAlto >= 0 && lBaixo >= 0) {
                // The page's five undefined bytes (and NUL) name no character.
                const QString lCaractere = FromWindows1252(QByteArray(1, char(lAlto * 16 + lBaixo)));
                const char16_t u = lCaractere.isEmpty() ? 0 : lCaractere.at(0).unicode();
                // The test is on the resulting character, not on the byte. Byte 80 hexadecimal is
                // the euro sign, U+20AC, and passes, while a result left in the control range
                // U+0080 to U+009F is treated as no character and becomes a blank.
                const bool lConverte = lCaractere.size() == 1 && u != 0 && !(u >= 0x80 && u <= 0x9F);
                lTexto += lConverte ? lCaractere.at(0) : QChar(u' ');
                // Skips the "x" and the two digits; the loop's own increment then steps over the
                // fourth character of the code.
                i += 3;
                continue;
            }
        }
        lTexto += ATexto.at(i);
    }
    return lTexto;
}

bool PareceJson(const QString &ATexto)
{
    // Looks only at the outermost characters after trimming and parses nothing. LerArqIni uses it
    // to refuse a JSON text given where a file name is expected.
    const QString t = ATexto.trimmed();
    return (t.startsWith(u'{') && t.endsWith(u'}')) || (t.startsWith(u'[') && t.endsWith(u']'));
}

// Typed reads with the exchange's rules: a value that does not convert counts as absent.
class TLeitorIni {
public:
    // Keeps a reference, not a copy, so the INI object must outlive the reader.
    explicit TLeitorIni(const TCustomIniFile &AIni) : FIni(AIni) {}

    bool Secao(const QString &S) const { return FIni.SectionExists(S); }
    bool Tem(const QString &S, const QString &K) const { return FIni.ValueExists(S, K); }
    QString Texto(const QString &S, const QString &K, const QString &APadrao) const
    {
        return FIni.ReadString(S, K, APadrao);
    }
    // The text is read with an empty default and converted here, so a missing key, an empty value
    // and text such as "1,5" or "0x10" all end in APadrao. Surrounding blanks are accepted: " 7 "
    // gives 7.
    int Inteiro(const QString &S, const QString &K, int APadrao) const
    {
        bool lOk = false;
        const int v = FIni.ReadString(S, K, QString()).trimmed().toInt(&lOk, 10);
        return lOk ? v : APadrao;
    }
    // Goes through Inteiro, so a nonzero number is true. A word such as "true" does not convert
    // and leaves the default in force.
    bool Logico(const QString &S, const QString &K, bool APadrao) const { return Inteiro(S, K, APadrao ? 1 : 0) != 0; }
    double Real(const QString &S, const QString &K, double APadrao) const
    {
        // The conversion takes the machine's decimal separator, the same form TGravadorIni writes,
        // so a file moved between machines with different separators may not convert and would
        // then give the default.
        return StrToFloatDef(FIni.ReadString(S, K, QString()).trimmed(), APadrao);
    }
    Currency Moeda(const QString &S, const QString &K, const Currency &APadrao) const
    {
        return StrToCurrDef(FIni.ReadString(S, K, QString()).trimmed(), APadrao);
    }
    TDateTime Data(const QString &S, const QString &K, TDateTime APadrao) const
    {
        return StrToDateDef(FIni.ReadString(S, K, QString()).trimmed(), APadrao);
    }
    // "|" stands for a line break.
    QString Linhas(const QString &S, const QString &K) const
    {
        return FIni.ReadString(S, K, QString()).replace(u'|', QStringLiteral("\r\n"));
    }
    // An enumeration by ordinal; an ordinal outside it counts as absent.
    template <typename E>
    E Enumeracao(const QString &S, const QString &K, E APadrao) const
    {
        // The default travels as an ordinal through Inteiro, so a missing or unreadable number
        // comes back as APadrao by the same route as a valid one. Only then is the range checked.
        return OrdinalToEnumDef<E>(Inteiro(S, K, int(APadrao)), APadrao);
    }
    // A secret written sealed with the credentials key, or an older plain one.
    QByteArray Segredo(const QString &S, const QString &K, const QByteArray &APadrao) const
    {
        // Absent and empty differ here. Without the key the current secret is kept; a key present
        // with nothing after the equals sign reaches the last return and gives an empty secret.
        if (!Tem(S, K))
            return APadrao;
        const QString lValor = Texto(S, K, QString());
        // The strict decoding option matters: lenient decoding would skip foreign characters and
        // could turn a plain secret into bytes. With it, a plain value holding a character such as
        // "!" fails to decode and is handled as plain text.
        const auto lBase64 =
            QByteArray::fromBase64Encoding(lValor.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // Three conditions mark a sealed value: it is not blank, it is valid base64, and its bytes
        // are recognised as sealed. Blank text needs its own test because empty base64 decodes
        // successfully, and the last condition keeps a plain secret that merely happens to be
        // valid base64 from being decrypted.
        if (!lValor.trimmed().isEmpty() && lBase64 && SegredoConfProtegido(lBase64.decoded)) {
            QByteArray lSegredo;
            try {
                DesprotegerSegredoConf(lBase64.decoded, GetChaveOcultaCredenciais(), lSegredo);
            } catch (const Exception &) {
                // Only which key, never the value.
                throw EDOZuBoleto(QStringLiteral("Não foi possível decifrar o valor %1 da seção %2 do INI: a chave "
                                                 "de credenciais desta instalação não o abre.")
                                      .arg(K, S));
            }
            return lSegredo;
        }
        // The plain value is returned as written, blanks included, because the trimming above
        // served only the test for a sealed one.
        return lValor.toUtf8();
    }

private:
    const TCustomIniFile &FIni;
};

// Writes with the exchange's forms: booleans 1 or 0, enumerations by ordinal, dates without
// the time in the short date format, decimals with the machine's separator.
class TGravadorIni {
public:
    // Writes go to the referenced object, which must outlive the writer. In this document that is
    // the memory copy built by MontarIni, so nothing reaches the disk from here.
    explicit TGravadorIni(TCustomIniFile &AIni) : FIni(AIni) {}

    void Texto(const QString &S, const QString &K, const QString &V) { FIni.WriteString(S, K, V); }
    // Takes a 64-bit value so that ints, small unsigned types and enumeration ordinals share one
    // path without narrowing.
    void Inteiro(const QString &S, const QString &K, qint64 V) { FIni.WriteString(S, K, QString::number(V)); }
    void Logico(const QString &S, const QString &K, bool V) { Inteiro(S, K, V ? 1 : 0); }
    void Moeda(const QString &S, const QString &K, const Currency &V) { FIni.WriteString(S, K, CurrToStr(V)); }
    void Real(const QString &S, const QString &K, double V) { FIni.WriteString(S, K, FloatToStr(V)); }
    void Data(const QString &S, const QString &K, TDateTime V) { FIni.WriteString(S, K, DateToStr(V)); }
    // Sealed with the credentials key; an empty secret stays empty and asks for no key.
    void Segredo(const QString &S, const QString &K, const QByteArray &V)
    {
        // The key is requested only when there is something to seal, since the conditional
        // evaluates just the branch it takes. An installation with no secrets can therefore save
        // its settings without a credentials key.
        FIni.WriteString(S, K, V.isEmpty() ? QString() : ProtegerSegredoConf(V, GetChaveOcultaCredenciais()));
    }

private:
    TCustomIniFile &FIni;
};

}  // namespace

// Applies sections one after another to the live component and returns true when it met CEDENTE,
// BANCO, CONTA, WEBSERVICE, ConsultaAPI or a title. Nothing is rolled back: an exception raised in
// a later section leaves the earlier ones applied. Titles are added to the list, which is not
// emptied here first.
bool TDOZuBoleto::LerArqIni(const QString &AIniBoletos)
{
    // --- the source: inline text or a file
    TMemIniFile lIni{QString()};
    // Text holding all three marks "[", "]" and "=" is taken as the INI itself; anything else is
    // treated as a file name. "[CONTA]" alone, having no equals sign, therefore goes down the file
    // path.
    if (AIniBoletos.contains(u'[') && AIniBoletos.contains(u']') && AIniBoletos.contains(u'=')) {
        TStringList lLinhas;
        // The trip through the ANSI page brings the text to the character set a file would have.
        // The codes are replaced before the text is split into lines, so "\x0D\x0A" becomes a real
        // line break. Text read from a file does not get this replacement.
        lLinhas.SetText(TrocarCodigosHexadecimais(FromWindows1252(ToWindows1252(AIniBoletos))));
        lIni.SetStrings(lLinhas);
    } else {
        // Rejects what cannot sensibly be a file name before the disk is consulted: empty text,
        // something that looks like XML or JSON, or 255 characters and more. A name of 254
        // characters still passes.
        if (AIniBoletos.isEmpty() || (AIniBoletos.contains(u'<') && AIniBoletos.contains(u'>')) ||
            PareceJson(AIniBoletos) || AIniBoletos.size() >= 255)
            throw Exception(QStringLiteral("String INI informada não é válida."));
        if (!QFileInfo::exists(AIniBoletos))
            throw Exception(QStringLiteral("Arquivo: %1 não encontrado.").arg(AIniBoletos));
        // The lines are copied into lIni, so both sources end in the same memory object with no
        // file name, and the rest of the method need not know where the text came from.
        TMemIniFile lArquivo(AIniBoletos);
        TStringList lLinhas;
        lArquivo.GetStrings(lLinhas);
        lIni.SetStrings(lLinhas);
    }
    const TLeitorIni r(lIni);
    // Turned on by the sections that count as a successful read. BoletoConfig and ARQUIVOS are
    // applied too but do not set it, so an INI with only those two returns false.
    bool lResultado = false;

    // --- CEDENTE
    TDOZuCedente &c = *FCedente;
    const QString sCedente = QStringLiteral("CEDENTE");
    if (r.Secao(sCedente)) {
        lResultado = true;
        // The older key TipoPessoa serves as default for TipoInscricao, and 1 as default for both.
        // TipoPessoa=0 alone gives pFisica; with neither key the result is pJuridica, whatever the
        // component held before. A number other than 0 also means pJuridica.
        const int lTipoPessoa = r.Inteiro(sCedente, QStringLiteral("TipoPessoa"), 1);
        c.SetTipoInscricao(r.Inteiro(sCedente, QStringLiteral("TipoInscricao"), lTipoPessoa) == 0 ? pFisica
                                                                                                  : pJuridica);
        // From here the current value is mostly passed as the default, so a CEDENTE section may be
        // partial: a key it leaves out keeps what the component already has.
        c.SetNome(r.Texto(sCedente, QStringLiteral("Nome"), c.Nome()));
        c.SetFantasiaCedente(r.Texto(sCedente, QStringLiteral("FantasiaCedente"), c.FantasiaCedente()));
        // The setter is called only when the section names the key, unlike its neighbours, which
        // are set again to their own value when the key is missing.
        if (r.Tem(sCedente, QStringLiteral("CNPJCPF")))
            c.SetCNPJCPF(r.Texto(sCedente, QStringLiteral("CNPJCPF"), c.CNPJCPF()));
        c.SetLogradouro(r.Texto(sCedente, QStringLiteral("Logradouro"), c.Logradouro()));
        c.SetNumeroRes(r.Texto(sCedente, QStringLiteral("Numero"), c.NumeroRes()));
        c.SetBairro(r.Texto(sCedente, QStringLiteral("Bairro"), c.Bairro()));
        c.SetCidade(r.Texto(sCedente, QStringLiteral("Cidade"), c.Cidade()));
        c.SetCEP(r.Texto(sCedente, QStringLiteral("CEP"), c.CEP()));
        c.SetComplemento(r.Texto(sCedente, QStringLiteral("Complemento"), c.Complemento()));
        c.SetUF(r.Texto(sCedente, QStringLiteral("UF"), c.UF()));
        c.SetTelefone(r.Texto(sCedente, QStringLiteral("Telefone"), c.Telefone()));
        c.SetCodigoCedente(r.Texto(sCedente, QStringLiteral("CodigoCedente"), c.CodigoCedente()));
        c.SetModalidade(r.Texto(sCedente, QStringLiteral("MODALIDADE"), c.Modalidade()));
        c.SetCodigoTransmissao(r.Texto(sCedente, QStringLiteral("CODTRANSMISSAO"), c.CodigoTransmissao()));
        c.SetConvenio(r.Texto(sCedente, QStringLiteral("CONVENIO"), c.Convenio()));
        c.SetCaracTitulo(r.Enumeracao(sCedente, QStringLiteral("CaracTitulo"), c.CaracTitulo()));
        c.SetTipoCarteira(r.Enumeracao(sCedente, QStringLiteral("TipoCarteira"), c.TipoCarteira()));
        // Stored as the type minus one: 0 traditional (1), 1 registered (2).
        const int lTipoDocumento = r.Inteiro(sCedente, QStringLiteral("TipoDocumento"), -1);
        if (lTipoDocumento >= 0 && lTipoDocumento <= 254)
            c.SetTipoDocumento(quint8(lTipoDocumento + 1));
        c.SetDigitoVerificadorAgenciaConta(
            r.Texto(sCedente, QStringLiteral("DigitoVerificadorAgenciaConta"), c.DigitoVerificadorAgenciaConta()));
        c.SetIdentDistribuicao(r.Enumeracao(sCedente, QStringLiteral("IdentDistribuicao"), c.IdentDistribuicao()));
        c.SetOperacao(r.Texto(sCedente, QStringLiteral("Operacao"), c.Operacao()));
        c.SetCodigoFlash(r.Texto(sCedente, QStringLiteral("CodigoFlash"), c.CodigoFlash()));
        c.SetIntegradoraBoleto(r.Enumeracao(sCedente, QStringLiteral("IntegradoraBoleto"), c.IntegradoraBoleto()));
        // The PIX pair does not keep its current values: a CEDENTE section without these keys
        // clears the key and sets the type to tchNenhuma.
        c.PIX().SetChave(r.Texto(sCedente, QStringLiteral("PIX.Chave"), QString()));
        c.PIX().SetTipoChavePIX(r.Enumeracao(sCedente, QStringLiteral("PIX.TipoChavePIX"), tchNenhuma));
        // FDOZuBoletoFC may be null, in which case the layout key is ignored.
        if (FDOZuBoletoFC)
            FDOZuBoletoFC->SetLayOut(r.Enumeracao(sCedente, QStringLiteral("LAYOUTBOL"), FDOZuBoletoFC->LayOut()));
        c.SetResponEmissao(r.Enumeracao(sCedente, QStringLiteral("RespEmis"), c.ResponEmissao()));
    }

    // --- options: BoletoConfig, and BANCO's keys of the same names over them
    const auto lOpcoes = [&](const QString &S, bool ASoExistentes) {
        // With ASoExistentes false the setter runs even for a missing key, with the current value;
        // with it true the setter runs only for keys the section really has. The setter arrives as
        // a member pointer, so the rule is written once for the text options and once for the
        // boolean ones.
        const auto lTexto = [&](const QString &K, auto ASet, const QString &AAtual) {
            if (!ASoExistentes || r.Tem(S, K))
                (this->*ASet)(r.Texto(S, K, AAtual));
        };
        const auto lLogico = [&](const QString &K, auto ASet, bool AAtual) {
            if (!ASoExistentes || r.Tem(S, K))
                (this->*ASet)(r.Logico(S, K, AAtual));
        };
        lTexto(QStringLiteral("PrefixArqRemessa"), &TDOZuBoleto::SetPrefixArqRemessa, FPrefixArqRemessa);
        lLogico(QStringLiteral("Homologacao"), &TDOZuBoleto::SetHomologacao, FHomologacao);
        lLogico(QStringLiteral("ImprimirMensagemPadrao"), &TDOZuBoleto::SetImprimirMensagemPadrao,
                FImprimirMensagemPadrao);
        lLogico(QStringLiteral("LeCedenteRetorno"), &TDOZuBoleto::SetLeCedenteRetorno, FLeCedenteRetorno);
        lLogico(QStringLiteral("LerNossoNumeroCompleto"), &TDOZuBoleto::SetLerNossoNumeroCompleto,
                FLerNossoNumeroCompleto);
        lLogico(QStringLiteral("RemoveAcentosArqRemessa"), &TDOZuBoleto::SetRemoveAcentosArqRemessa,
                FRemoveAcentosArqRemessa);
    };
    // Must come before BANCO, whose keys win: Homologacao=1 here and Homologacao=0 in BANCO end as
    // false, while a key that BANCO lacks keeps the value read here.
    if (r.Secao(QStringLiteral("BoletoConfig")))
        lOpcoes(QStringLiteral("BoletoConfig"), false);

    // --- BANCO
    const QString sBanco = QStringLiteral("BANCO");
    if (r.Secao(sBanco)) {
        lResultado = true;
        // The section is first read into locals because many of these values belong to the bank
        // class, which may change further down. Handing them over now would give them to the class
        // about to be left.
        const int lNumero = r.Inteiro(sBanco, QStringLiteral("Numero"), 0);
        // IndiceDOZu comes first, then TipoCobranca, then 0 for "no index given". With only
        // TipoCobranca=5 present, the inner read yields 5 and becomes the default of the outer
        // one.
        const int lIndice =
            r.Inteiro(sBanco, QStringLiteral("IndiceDOZu"), r.Inteiro(sBanco, QStringLiteral("TipoCobranca"), 0));
        const int lCorrespondente = r.Inteiro(sBanco, QStringLiteral("NumeroCorrespondente"), 0);
        const int lVersaoArquivo = r.Inteiro(sBanco, QStringLiteral("VersaoArquivo"), 0);
        const int lVersaoLote = r.Inteiro(sBanco, QStringLiteral("VersaoLote"), 0);
        const QString lKeySoftwareHouse = r.Texto(sBanco, QStringLiteral("KeySoftwareHouse"), QString());
        const QString lLocalPagamento = r.Texto(sBanco, QStringLiteral("LocalPagamento"), QString());
        const QString lOrientacoes = r.Linhas(sBanco, QStringLiteral("OrientacoesBanco"));
        const QString lDensidade = r.Texto(sBanco, QStringLiteral("DensidadeGravacao"), QString());
        const bool lTemCasas = r.Tem(sBanco, QStringLiteral("CasasDecimaisMoraJuros"));
        // Zero is a legitimate number of decimals, so absence needs another mark: -1 stands for a
        // missing or unreadable value and is filtered out before the setter.
        const int lCasas = r.Inteiro(sBanco, QStringLiteral("CasasDecimaisMoraJuros"), -1);

        if (!lLocalPagamento.isEmpty())
            FBanco->SetLocalPagamento(lLocalPagamento);
        FBanco->SetCIP(r.Texto(sBanco, QStringLiteral("CIP"), FBanco->CIP()));
        // True makes BANCO override only the options it names; those it omits keep what
        // BoletoConfig or the component gave them.
        lOpcoes(sBanco, true);
        // An ordinal, not the layout's number: 0 selects c240 and a greater value c400, matching
        // what MontarIni writes. A negative or unreadable value leaves the layout as it was,
        // thanks to the -1 default in the test.
        if (r.Tem(sBanco, QStringLiteral("CNAB")) && r.Inteiro(sBanco, QStringLiteral("CNAB"), -1) >= 0)
            FLayoutRemessa = r.Inteiro(sBanco, QStringLiteral("CNAB"), 0) == 0 ? c240 : c400;

        TDOZuTipoCobranca lTipo = FBanco->TipoCobranca();
        // The index has precedence over the bank number. An index of 1 or more that is outside the
        // enumeration leaves the current bank in place, and Numero is not tried then; Numero
        // counts only when the index is below 1.
        if (lIndice >= 1) {
            if (TryOrdinalToEnum(lIndice, lTipo))
                FBanco->SetTipoCobranca(lTipo);
        } else if (lNumero > 0) {
            FBanco->SetTipoCobranca(GetTipoCobranca(lNumero, QStringLiteral("0")));
        }
        // Checked after the choice, so it also accepts a bank set before this call when the
        // section names none. If the bank still carries the base name the read stops here, with
        // CEDENTE and the options already applied.
        if (FBanco->Nome().trimmed() == kNomeBancoBase)
            throw EDOZuBoleto(kBancoNaoDefinido);

        // On the bank class now live; what the section leaves out keeps the class's value.
        if (lCorrespondente > 0)
            FBanco->SetNumeroCorrespondente(lCorrespondente);
        // Zero is what a missing or unreadable number gives, so it means "keep the class's own
        // version". The INI cannot set the version to zero.
        if (lVersaoArquivo != 0)
            FBanco->SetLayoutVersaoArquivo(lVersaoArquivo);
        if (lVersaoLote > 0)
            FBanco->SetLayoutVersaoLote(lVersaoLote);
        if (!lDensidade.isEmpty())
            FBanco->SetDensidadeGravacao(lDensidade);
        // The text replaces the whole list of lines; an empty or missing key leaves the bank's own
        // guidance untouched.
        if (!lOrientacoes.isEmpty())
            FBanco->OrientacoesBanco().SetText(lOrientacoes);
        if (lTemCasas && lCasas >= 0)
            FBanco->SetCasasDecimaisMoraJuros(lCasas);
        if (!lKeySoftwareHouse.isEmpty())
            FKeySoftwareHouse = lKeySoftwareHouse;
    }

    // --- CONTA
    const QString sConta = QStringLiteral("CONTA");
    // Read after CEDENTE and into the same object, so account data may be absent from the INI
    // without being cleared.
    if (r.Secao(sConta)) {
        lResultado = true;
        c.SetConta(r.Texto(sConta, QStringLiteral("Conta"), c.Conta()));
        c.SetContaDigito(r.Texto(sConta, QStringLiteral("DigitoConta"), c.ContaDigito()));
        c.SetAgencia(r.Texto(sConta, QStringLiteral("Agencia"), c.Agencia()));
        c.SetAgenciaDigito(r.Texto(sConta, QStringLiteral("DigitoAgencia"), c.AgenciaDigito()));
        // This key is accepted in CEDENTE as well. CONTA is read later and so wins when both have
        // it; MontarIni writes it only under CONTA.
        c.SetDigitoVerificadorAgenciaConta(
            r.Texto(sConta, QStringLiteral("DigitoVerificadorAgenciaConta"), c.DigitoVerificadorAgenciaConta()));
    }

    // --- ARQUIVOS
    const QString sArquivos = QStringLiteral("ARQUIVOS");
    if (r.Secao(sArquivos)) {
        TDOZuArquivos &a = FConfiguracoes->Arquivos();
        a.SetLogNivel(r.Enumeracao(sArquivos, QStringLiteral("LogNivel"), a.LogNivel()));
        a.SetPathGravarRegistro(r.Texto(sArquivos, QStringLiteral("PathGravarRegistro"), a.PathGravarRegistro()));
        a.SetNomeArquivoLog(r.Texto(sArquivos, QStringLiteral("NomeArquivoLog"), a.NomeArquivoLog()));
    }

    // --- WEBSERVICE
    const QString sWS = QStringLiteral("WEBSERVICE");
    // Fills two objects: the credentials go to the beneficiary's web service data, the connection
    // and certificate settings to the configuration's web service.
    if (r.Secao(sWS)) {
        lResultado = true;
        TDOZuCedenteWS &cws = c.CedenteWS();
        TDOZuWebService &ws = FConfiguracoes->WebService();
        cws.SetClientID(r.Texto(sWS, QStringLiteral("ClientID"), cws.ClientID()));
        // Segredo works in bytes, so the current text goes in as UTF-8 and the result is turned
        // back the same way. A missing key thus returns the present secret unchanged.
        cws.SetClientSecret(
            QString::fromUtf8(r.Segredo(sWS, QStringLiteral("ClientSecret"), cws.ClientSecret().toUtf8())));
        cws.SetKeyUser(QString::fromUtf8(r.Segredo(sWS, QStringLiteral("KeyUser"), cws.KeyUser().toUtf8())));
        cws.SetIndicadorPix(r.Logico(sWS, QStringLiteral("IndicadorPix"), cws.IndicadorPix()));
        cws.SetScope(r.Texto(sWS, QStringLiteral("Scope"), cws.Scope()));
        ws.SetUseCertificateHTTP(r.Logico(sWS, QStringLiteral("UseCertificateHTTP"), ws.UseCertificateHTTP()));
        ws.SetAmbiente(r.Enumeracao(sWS, QStringLiteral("Ambiente"), ws.Ambiente()));
        ws.SetSSLHttpLib(TSSLHttpLib(r.Inteiro(sWS, QStringLiteral("SSLHttpLib"), int(ws.SSLHttpLib()))));
        ws.SetSSLCryptLib(TSSLCryptLib(r.Inteiro(sWS, QStringLiteral("SSLCryptLib"), int(ws.SSLCryptLib()))));
        ws.SetSSLXmlSignLib(TSSLXmlSignLib(r.Inteiro(sWS, QStringLiteral("SSLXmlSignLib"), int(ws.SSLXmlSignLib()))));
        // A number beyond the two ends of the enumeration is dropped and the current protocol
        // stays, so an out-of-range value is never cast to TSSLType.
        const int lSSLType = r.Inteiro(sWS, QStringLiteral("SSLType"), int(ws.SSLType()));
        if (lSSLType >= LT_all && lSSLType <= LT_SSHv2)
            ws.SetSSLType(TSSLType(lSSLType));
        ws.SetVersaoDF(r.Texto(sWS, QStringLiteral("VersaoDF"), ws.VersaoDF()));
        // The fallback passed is empty, so the presence test is what protects the stored password:
        // without the key it is left alone, and with an empty value it is cleared.
        if (r.Tem(sWS, QStringLiteral("Senha")))
            ws.SetSenha(r.Segredo(sWS, QStringLiteral("Senha"), QByteArray()));
        if (r.Tem(sWS, QStringLiteral("ArquivoCRT")))
            ws.SetArquivoCRT(r.Texto(sWS, QStringLiteral("ArquivoCRT"), ws.ArquivoCRT()));
        if (r.Tem(sWS, QStringLiteral("ArquivoKEY")))
            ws.SetArquivoKEY(r.Texto(sWS, QStringLiteral("ArquivoKEY"), ws.ArquivoKEY()));
        if (r.Tem(sWS, QStringLiteral("ArquivoPFX")))
            ws.SetArquivoPFX(r.Texto(sWS, QStringLiteral("ArquivoPFX"), ws.ArquivoPFX()));
    }

    // --- titles: Titulo1 (or Titulo), Titulo2, ... up to a section without NumeroDocumento or with "FIM"
    const auto lTemTitulo = [&](const QString &S) {
        // A missing section reads as an empty number, so one test covers both the end of the
        // sequence and a section with no document. The closing word must be exactly "FIM", in
        // capitals.
        const QString lNumero = r.Texto(S, QStringLiteral("NumeroDocumento"), QString());
        return !lNumero.isEmpty() && lNumero != QLatin1StringView("FIM");
    };
    // Repeats the bank check for an INI that brings titles but no BANCO section. It runs before
    // the loop so that no title is created while the bank is undefined.
    if (r.Secao(QStringLiteral("Titulo")) || r.Secao(QStringLiteral("Titulo1"))) {
        if (FBanco->TipoCobranca() == cobNenhum || FBanco->Nome().trimmed() == kNomeBancoBase)
            throw EDOZuBoleto(kBancoNaoDefinido);
    }
    // The counter names both the title section and its NF-e sections. The first title has number 1
    // even when its section is called just "Titulo", so its notes are under NFe1.
    int n = 1;
    QString s = QStringLiteral("Titulo1");
    // The unnumbered name is used only when Titulo1 holds no document. If both hold one, Titulo is
    // not read.
    if (!lTemTitulo(s) && lTemTitulo(QStringLiteral("Titulo")))
        s = QStringLiteral("Titulo");
    // Taken once, outside the loop, so titles that lack these dates fall back to the same moment
    // however long the read takes.
    const TDateTime lAgora = Agora();
    // Numbers must be consecutive: with Titulo1 and Titulo3 but no Titulo2, the loop ends after
    // the first title.
    while (lTemTitulo(s)) {
        lResultado = true;
        // The title is created in the component's list before it is filled, so an exception
        // further down leaves a partly filled title there.
        TDOZuTitulo &t = *CriarTituloNaLista();
        TDOZuSacado &p = t.Sacado();
        TDOZuSacadoAvalista &av = p.SacadoAvalista();
        // A title starts new, so these reads fall back to fixed values, often the first ordinal of
        // the enumeration, instead of keeping the component's current state as the sections above
        // do.
        t.SetAceite(r.Enumeracao(s, QStringLiteral("Aceite"), atNao));
        p.SetPessoa(r.Enumeracao(s, QStringLiteral("Sacado.Pessoa"), pOutras));
        t.OcorrenciaOriginal().SetTipo(
            r.Enumeracao(s, QStringLiteral("OcorrenciaOriginal.TipoOcorrencia"), TDOZuTipoOcorrencia(0)));
        t.SetTipoDiasProtesto(r.Enumeracao(s, QStringLiteral("TipoDiasProtesto"), diCorridos));
        t.SetTipoDiasNegativacao(r.Enumeracao(s, QStringLiteral("TipoDiasNegativacao"), diCorridos));
        t.SetOrgaoNegativador(r.Texto(s, QStringLiteral("OrgaoNegativador"), QString()));
        t.SetTipoImpressao(r.Enumeracao(s, QStringLiteral("TipoImpressao"), tipNormal));
        t.SetTipoDesconto(r.Enumeracao(s, QStringLiteral("TipoDesconto"), TDOZuTipoDesconto(0)));
        t.SetTipoDesconto2(r.Enumeracao(s, QStringLiteral("TipoDesconto2"), TDOZuTipoDesconto(0)));
        t.SetTipoDesconto3(r.Enumeracao(s, QStringLiteral("TipoDesconto3"), TDOZuTipoDesconto(0)));
        t.SetCodigoDesconto(r.Enumeracao(s, QStringLiteral("CodigoDesconto"), TDOZuCodigoDesconto(0)));
        t.SetCarteiraEnvio(r.Enumeracao(s, QStringLiteral("CarteiraEnvio"), TDOZuCarteiraEnvio(0)));
        t.SetMultaValorFixo(r.Logico(s, QStringLiteral("MultaValorFixo"), false));
        t.SetCodigoNegativacao(r.Enumeracao(s, QStringLiteral("CodigoNegativacao"), cnNaoProtestar));
        t.SetVencimento(r.Data(s, QStringLiteral("Vencimento"), lAgora));
        t.SetDataDocumento(r.Data(s, QStringLiteral("DataDocumento"), lAgora));
        t.SetDataProcessamento(r.Data(s, QStringLiteral("DataProcessamento"), lAgora));
        // Unlike the three dates above, which default to lAgora, these optional dates default to
        // zero.
        t.SetDataAbatimento(r.Data(s, QStringLiteral("DataAbatimento"), 0));
        t.SetDataDesconto(r.Data(s, QStringLiteral("DataDesconto"), 0));
        t.SetDataDesconto2(r.Data(s, QStringLiteral("DataDesconto2"), 0));
        t.SetDataDesconto3(r.Data(s, QStringLiteral("DataDesconto3"), 0));
        t.SetDataMoraJuros(r.Data(s, QStringLiteral("DataMoraJuros"), 0));
        t.SetDataMulta(r.Data(s, QStringLiteral("DataMulta"), 0));
        // The days must be read first, since they decide whether the date is looked at. With
        // DiasDeProtesto=5 a DataProtesto in the same section is ignored; with 0 or no days the
        // date is used. The negative-listing pair below follows the same rule.
        t.SetDiasDeProtesto(r.Inteiro(s, QStringLiteral("DiasDeProtesto"), 0));
        if (t.DiasDeProtesto() == 0)
            t.SetDataProtesto(r.Data(s, QStringLiteral("DataProtesto"), 0));
        t.SetDiasDeNegativacao(r.Inteiro(s, QStringLiteral("DiasDeNegativacao"), 0));
        if (t.DiasDeNegativacao() == 0)
            t.SetDataNegativacao(r.Data(s, QStringLiteral("DataNegativacao"), 0));
        t.SetDataBaixa(r.Data(s, QStringLiteral("DataBaixa"), 0));
        t.SetDataLimitePagto(r.Data(s, QStringLiteral("DataLimitePagto"), 0));
        // A blank value counts as absent, so the title keeps the payment place it was created
        // with.
        const QString lLocal = r.Texto(s, QStringLiteral("LocalPagamento"), QString());
        if (!lLocal.trimmed().isEmpty())
            t.SetLocalPagamento(lLocal);
        t.SetNumeroDocumento(r.Texto(s, QStringLiteral("NumeroDocumento"), t.NumeroDocumento()));
        t.SetEspecieDoc(r.Texto(s, QStringLiteral("Especie"), t.EspecieDoc()));
        t.SetCarteira(r.Texto(s, QStringLiteral("Carteira"), QString()).trimmed());
        t.SetNossoNumero(r.Texto(s, QStringLiteral("NossoNumero"), QString()));
        t.SetNossoNumeroCorrespondente(r.Texto(s, QStringLiteral("NossoNumeroCorrespondente"), QString()));
        t.SetValorDocumento(r.Moeda(s, QStringLiteral("ValorDocumento"), t.ValorDocumento()));
        p.SetNomeSacado(r.Texto(s, QStringLiteral("Sacado.NomeSacado"), QString()));
        // Strips the payer's tax number of its punctuation but keeps letters along with digits,
        // whereas the postal code below is reduced to digits alone.
        p.SetCNPJCPF(UtilBancos::LetrasEDigitos(r.Texto(s, QStringLiteral("Sacado.CNPJCPF"), QString())));
        p.SetLogradouro(r.Texto(s, QStringLiteral("Sacado.Logradouro"), QString()));
        p.SetNumero(r.Texto(s, QStringLiteral("Sacado.Numero"), QString()));
        p.SetBairro(r.Texto(s, QStringLiteral("Sacado.Bairro"), QString()));
        p.SetComplemento(r.Texto(s, QStringLiteral("Sacado.Complemento"), QString()));
        p.SetCidade(r.Texto(s, QStringLiteral("Sacado.Cidade"), QString()));
        p.SetUF(r.Texto(s, QStringLiteral("Sacado.UF"), QString()));
        p.SetCEP(UtilBancos::SoDigitos(r.Texto(s, QStringLiteral("Sacado.CEP"), QString())));
        p.SetEmail(r.Texto(s, QStringLiteral("Sacado.Email"), p.Email()));
        t.SetEspecieMod(r.Texto(s, QStringLiteral("EspecieMod"), t.EspecieMod()));
        // These three are multi-line texts kept on one INI line: "a|b" becomes two lines. A
        // missing key sets an empty text.
        t.Mensagem().SetText(r.Linhas(s, QStringLiteral("Mensagem")));
        t.Detalhamento().SetText(r.Linhas(s, QStringLiteral("Detalhamento")));
        t.Informativo().SetText(r.Linhas(s, QStringLiteral("Informativo")));
        t.SetInstrucao1(r.Texto(s, QStringLiteral("Instrucao1"), t.Instrucao1()));
        t.SetInstrucao2(r.Texto(s, QStringLiteral("Instrucao2"), t.Instrucao2()));
        t.SetInstrucao3(r.Texto(s, QStringLiteral("Instrucao3"), t.Instrucao3()));
        t.SetInstrucao4(r.Texto(s, QStringLiteral("Instrucao4"), t.Instrucao4()));
        t.SetInstrucao5(r.Texto(s, QStringLiteral("Instrucao5"), t.Instrucao5()));
        t.SetTotalParcelas(r.Inteiro(s, QStringLiteral("TotalParcelas"), t.TotalParcelas()));
        t.SetParcela(r.Inteiro(s, QStringLiteral("Parcela"), t.Parcela()));
        t.SetValorAbatimento(r.Moeda(s, QStringLiteral("ValorAbatimento"), t.ValorAbatimento()));
        t.SetValorDesconto(r.Moeda(s, QStringLiteral("ValorDesconto"), t.ValorDesconto()));
        t.SetValorDesconto2(r.Moeda(s, QStringLiteral("ValorDesconto2"), t.ValorDesconto2()));
        t.SetValorDesconto3(r.Moeda(s, QStringLiteral("ValorDesconto3"), t.ValorDesconto3()));
        // Read as a floating-point number, not as Currency like the amounts around it. It has to
        // be read before CodigoMora, whose correction depends on it.
        t.SetValorMoraJuros(r.Real(s, QStringLiteral("ValorMoraJuros"), t.ValorMoraJuros()));
        t.SetValorIOF(r.Moeda(s, QStringLiteral("ValorIOF"), t.ValorIOF()));
        t.SetValorOutrasDespesas(r.Moeda(s, QStringLiteral("ValorOutrasDespesas"), t.ValorOutrasDespesas()));
        t.SetSeuNumero(r.Texto(s, QStringLiteral("SeuNumero"), t.SeuNumero()));
        t.SetPercentualMulta(r.Real(s, QStringLiteral("PercentualMulta"), t.PercentualMulta()));
        t.SetCodigoMora(r.Texto(s, QStringLiteral("CodigoMora"), QStringLiteral("1")));
        // Code "0" is not kept together with a positive interest value. ValorMoraJuros=2 with
        // CodigoMora=0 ends as "1", while with no interest value the "0" stays.
        if (t.ValorMoraJuros() > 0 && t.CodigoMora() == QLatin1StringView("0"))
            t.SetCodigoMora(QStringLiteral("1"));
        t.SetCodigoMulta(r.Enumeracao(s, QStringLiteral("CodigoMulta"), cmValorFixo));
        t.SetCodigoMoraJuros(r.Enumeracao(s, QStringLiteral("CodigoMoraJuros"), cjIsento));
        t.SetCodigoGeracao(r.Texto(s, QStringLiteral("CodigoGeracao"), QStringLiteral("2")));
        t.SetCompetencia(r.Texto(s, QStringLiteral("Competencia"), t.Competencia()));
        t.SetArquivoLogoEmp(r.Texto(s, QStringLiteral("ArquivoLogoEmp"), t.ArquivoLogoEmp()));
        t.SetVerso(r.Logico(s, QStringLiteral("Verso"), false));
        av.SetPessoa(r.Enumeracao(s, QStringLiteral("Sacado.SacadoAvalista.Pessoa"), pOutras));
        // Common prefix of the guarantor's keys, which live in the title's own section and not in
        // a separate one.
        const QString a = QStringLiteral("Sacado.SacadoAvalista.");
        av.SetNomeAvalista(r.Texto(s, a + QStringLiteral("NomeAvalista"), QString()));
        av.SetCNPJCPF(r.Texto(s, a + QStringLiteral("CNPJCPF"), QString()));
        av.SetLogradouro(r.Texto(s, a + QStringLiteral("Logradouro"), QString()));
        av.SetNumero(r.Texto(s, a + QStringLiteral("Numero"), QString()));
        av.SetComplemento(r.Texto(s, a + QStringLiteral("Complemento"), QString()));
        av.SetBairro(r.Texto(s, a + QStringLiteral("Bairro"), QString()));
        av.SetCidade(r.Texto(s, a + QStringLiteral("Cidade"), QString()));
        av.SetUF(r.Texto(s, a + QStringLiteral("UF"), QString()));
        av.SetCEP(r.Texto(s, a + QStringLiteral("CEP"), QString()));
        av.SetEmail(r.Texto(s, a + QStringLiteral("Email"), QString()));
        av.SetFone(r.Texto(s, a + QStringLiteral("Fone"), QString()));
        av.SetInscricaoNr(r.Texto(s, a + QStringLiteral("InscricaoNr"), QString()));
        t.QrCode().Setemv(r.Texto(s, QStringLiteral("QrCode.emv"), QString()));
        t.QrCode().Seturl(r.Texto(s, QStringLiteral("QrCode.url"), QString()));
        t.QrCode().SettxId(r.Texto(s, QStringLiteral("QrCode.txId"), QString()));
        t.SetTipoPagamento(r.Enumeracao(s, QStringLiteral("TipoPagamento"), tpNao_Aceita_Valor_Divergente));
        t.SetQtdePagamentoParcial(r.Inteiro(s, QStringLiteral("QtdePagamentoParcial"), 0));
        t.SetQtdeParcelas(r.Inteiro(s, QStringLiteral("QtdeParcelas"), 0));
        t.SetValorMinPagamento(r.Moeda(s, QStringLiteral("ValorMinPagamento"), t.ValorMinPagamento()));
        t.SetValorMaxPagamento(r.Moeda(s, QStringLiteral("ValorMaxPagamento"), t.ValorMaxPagamento()));
        t.SetPercentualMinPagamento(r.Moeda(s, QStringLiteral("PercentualMinPagamento"), t.PercentualMinPagamento()));
        t.SetPercentualMaxPagamento(r.Moeda(s, QStringLiteral("PercentualMaxPagamento"), t.PercentualMaxPagamento()));

        // Its NF-e: NFe<n> itself when it holds a key, then NFe<n>-1, NFe<n>-2, ...
        const QString lNFe = QStringLiteral("NFe%1").arg(n);
        // Creates the NF-e only once a key is found, so an empty section adds nothing to the
        // title. The returned flag is what ends the numbered sequence below.
        const auto lLerNFe = [&](const QString &S) {
            const QString lChave = r.Texto(S, QStringLiteral("ChaveNFe"), QString());
            if (lChave.isEmpty())
                return false;
            TDOZuDadosNFe &nf = *t.CriarNFeNaLista();
            nf.SetChaveNFe(lChave);
            nf.SetNumNFe(r.Texto(S, QStringLiteral("NumNFe"), QString()));
            nf.SetValorNFe(r.Moeda(S, QStringLiteral("ValorNFe"), Currency()));
            nf.SetEmissaoNFe(r.Data(S, QStringLiteral("EmissaoNFe"), 0));
            return true;
        };
        if (r.Secao(lNFe) || r.Secao(lNFe + QStringLiteral("-1"))) {
            // The result is ignored on purpose of the sequence: an NFe<n> section without a key
            // does not stop the reading of NFe<n>-1 and those after it.
            if (r.Secao(lNFe))
                lLerNFe(lNFe);
            // The condition does the work, so the body is empty. For the second title it reads
            // NFe2-1, NFe2-2 and so on, and stops at the first section that is missing or has no
            // key.
            for (int m = 1; lLerNFe(lNFe + u'-' + QString::number(m)); ++m) {
            }
        }

        // Increments before building the name, so Titulo2 follows whether the first section was
        // Titulo1 or Titulo.
        s = QStringLiteral("Titulo%1").arg(++n);
    }

    // --- ConsultaAPI: the query filter
    const QString sConsulta = QStringLiteral("ConsultaAPI");
    if (r.Secao(sConsulta)) {
        lResultado = true;
        TDOZuBoletoWSFiltroConsulta &f = FConfiguracoes->WebService().Filtro();
        // The filter lives on in the configuration between calls. Clearing it first keeps
        // conditions of an earlier query from mixing with those of this one.
        f.Clear();
        f.SetindicadorSituacao(r.Enumeracao(sConsulta, QStringLiteral("IndicadorSituacaoBoleto"), isbNenhum));
        // Placed after the situation is set, so what it examines in the filter is this section's
        // value and not one left by an earlier query.
        NaoPermiteFiltroWSNenhum();
        f.SetboletoVencido(r.Enumeracao(sConsulta, QStringLiteral("boletoVencido"), ibvNenhum));
        // A missing start date reads as "0", which makes absence easy to compare below and later
        // converts to the zero date.
        const auto lInicio = [&](const QString &K) { return r.Texto(sConsulta, K, QStringLiteral("0")).trimmed(); };
        const QString lMovimento = lInicio(QStringLiteral("DataInicioMovimento"));
        const QString lVencimento = lInicio(QStringLiteral("DataInicioVencimento"));
        const QString lRegistro = lInicio(QStringLiteral("DataInicioRegistro"));
        // At least one of the three periods must have a start. An end date given alone does not
        // count, because only the starts are compared.
        if (lMovimento == QLatin1StringView("0") && lVencimento == QLatin1StringView("0") &&
            lRegistro == QLatin1StringView("0"))
            throw EDOZuBoleto(QStringLiteral("Nenhuma Data Definida para Consulta!"));
        const auto lPeriodo = [&](TDOZuDataPeriodo &APeriodo, const QString &AInicio, const QString &AFinal) {
            APeriodo.SetDataInicio(StrToDateDef(AInicio, 0));
            // The end defaults to the text of the start, so a section that gives only
            // DataInicioMovimento asks for that single day. A period with neither stays at zero on
            // both sides.
            APeriodo.SetDataFinal(StrToDateDef(r.Texto(sConsulta, AFinal, AInicio).trimmed(), 0));
        };
        lPeriodo(f.dataMovimento(), lMovimento, QStringLiteral("DataFinalMovimento"));
        lPeriodo(f.dataVencimento(), lVencimento, QStringLiteral("DataFinalVencimento"));
        lPeriodo(f.dataRegistro(), lRegistro, QStringLiteral("DataFinalRegistro"));
        f.SetcnpjCpfPagador(r.Texto(sConsulta, QStringLiteral("cnpjCpfPagador"), QString()));
        f.SetcontaCaucao(r.Inteiro(sConsulta, QStringLiteral("ContaCaucao"), 0));
        f.SetcodigoEstadoTituloCobranca(r.Inteiro(sConsulta, QStringLiteral("CodigoEstadoTituloCobranca"), 0));
        f.SetmodalidadeCobranca(r.Inteiro(sConsulta, QStringLiteral("ModalidadeCobranca"), 0));
        f.Setcarteira(r.Inteiro(sConsulta, QStringLiteral("Carteira"), 0));
        f.SetcarteiraVariacao(r.Inteiro(sConsulta, QStringLiteral("CarteiraVariacao"), 0));
        f.SetindiceContinuidade(r.Inteiro(sConsulta, QStringLiteral("IndiceContinuidade"), 0));
        f.SetNumeroProtocolo(r.Inteiro(sConsulta, QStringLiteral("NumeroProtocolo"), 0));
        f.SetIdentificador(r.Texto(sConsulta, QStringLiteral("Identificador"), QString()));
    }
    return lResultado;
}

// Returns the INI text and writes no file. The folder and name only locate an existing file whose
// content serves as the starting point in MontarIni.
QString TDOZuBoleto::GravarArqIni(const QString &DirIniRetorno, const QString &NomeArquivo, bool SomenteConfig)
{
    const QString lPasta = DirIniRetorno.trimmed();
    // Without a folder this name is used alone, so it is resolved against the process's current
    // directory.
    const QString lNome = NomeArquivo.isEmpty() ? QStringLiteral("Retorno.ini") : NomeArquivo;
    return MontarIni(lPasta.isEmpty() ? lNome : CaminhoNaPasta(lPasta, lNome), SomenteConfig);
}

// Returns true or throws; there is no false result for a caller to test.
bool TDOZuBoleto::GravarConfiguracao(const QString &DirIniRetorno, const QString &NomeArquivo)
{
    // A folder without its separator still names the folder.
    const QString lCaminho = DirIniRetorno.isEmpty() || DirIniRetorno.endsWith(u'/') || DirIniRetorno.endsWith(u'\\')
                                 ? DirIniRetorno + NomeArquivo
                                 : CaminhoNaPasta(DirIniRetorno, NomeArquivo);
    // The whole text, sealed secrets included, is built before the destination is opened, so a
    // failure while building it leaves the file as it was. The existing file at this path is also
    // the base of the text, so settings this class does not write survive the save.
    const QByteArray lBytes = ToWindows1252(MontarIni(lCaminho, true));
    // QSaveFile writes to a temporary file and replaces the destination only on commit. Opening,
    // the number of bytes written and the commit are checked in that order, and a failure in one
    // of them keeps the previous configuration.
    QSaveFile lArquivo(lCaminho);
    if (!lArquivo.open(QIODevice::WriteOnly) || lArquivo.write(lBytes) != lBytes.size() || !lArquivo.commit())
        throw EDOZuBoleto(
            QStringLiteral("Erro ao gravar a configuração em %1: %2").arg(lCaminho, lArquivo.errorString()));
    return true;
}

// Starts from the file's content when there is one, lays the component's values over it and
// returns the result as text. Keys and sections that are not overwritten here stay in the text.
// SomenteConfig leaves the titles out.
QString TDOZuBoleto::MontarIni(const QString &AInicial, bool SomenteConfig)
{
    TMemIniFile lIni{QString()};
    // isFile() is false for a folder and for a path that does not exist; in both cases the text
    // starts from nothing, with no error.
    if (!AInicial.isEmpty() && QFileInfo(AInicial).isFile()) {
        TMemIniFile lArquivo(AInicial);
        TStringList lLinhas;
        lArquivo.GetStrings(lLinhas);
        // Copying the lines detaches the work from the file, so the writes below change only
        // memory.
        lIni.SetStrings(lLinhas);
    }
    TGravadorIni w(lIni);
    const TDOZuCedente &c = *FCedente;

    const QString sCedente = QStringLiteral("CEDENTE");
    w.Texto(sCedente, QStringLiteral("CNPJCPF"), c.CNPJCPF());
    w.Texto(sCedente, QStringLiteral("Nome"), c.Nome());
    w.Texto(sCedente, QStringLiteral("FantasiaCedente"), c.FantasiaCedente());
    w.Texto(sCedente, QStringLiteral("Logradouro"), c.Logradouro());
    w.Texto(sCedente, QStringLiteral("Numero"), c.NumeroRes());
    w.Texto(sCedente, QStringLiteral("Complemento"), c.Complemento());
    w.Texto(sCedente, QStringLiteral("Bairro"), c.Bairro());
    w.Texto(sCedente, QStringLiteral("Cidade"), c.Cidade());
    w.Texto(sCedente, QStringLiteral("UF"), c.UF());
    w.Texto(sCedente, QStringLiteral("CEP"), c.CEP());
    w.Texto(sCedente, QStringLiteral("Telefone"), c.Telefone());
    w.Texto(sCedente, QStringLiteral("CodigoCedente"), c.CodigoCedente());
    w.Texto(sCedente, QStringLiteral("MODALIDADE"), c.Modalidade());
    w.Texto(sCedente, QStringLiteral("CODTRANSMISSAO"), c.CodigoTransmissao());
    w.Texto(sCedente, QStringLiteral("CONVENIO"), c.Convenio());
    // Enumerations are stored as ordinals, so inserting or reordering their members changes the
    // meaning of files already saved.
    w.Inteiro(sCedente, QStringLiteral("CaracTitulo"), int(c.CaracTitulo()));
    w.Inteiro(sCedente, QStringLiteral("TipoDocumento"), c.TipoDocumento());
    w.Inteiro(sCedente, QStringLiteral("TipoCarteira"), int(c.TipoCarteira()));
    w.Inteiro(sCedente, QStringLiteral("TipoInscricao"), int(c.TipoInscricao()));
    w.Inteiro(sCedente, QStringLiteral("IdentDistribuicao"), int(c.IdentDistribuicao()));
    w.Inteiro(sCedente, QStringLiteral("ResponEmissao"), int(c.ResponEmissao()));
    w.Texto(sCedente, QStringLiteral("Operacao"), c.Operacao());
    w.Texto(sCedente, QStringLiteral("CodigoFlash"), c.CodigoFlash());
    w.Inteiro(sCedente, QStringLiteral("IntegradoraBoleto"), int(c.IntegradoraBoleto()));
    w.Texto(sCedente, QStringLiteral("PIX.Chave"), c.PIX().Chave());
    w.Inteiro(sCedente, QStringLiteral("PIX.TipoChavePIX"), int(c.PIX().TipoChavePIX()));

    const QString sConta = QStringLiteral("CONTA");
    w.Texto(sConta, QStringLiteral("Conta"), c.Conta());
    w.Texto(sConta, QStringLiteral("DigitoConta"), c.ContaDigito());
    w.Texto(sConta, QStringLiteral("Agencia"), c.Agencia());
    w.Texto(sConta, QStringLiteral("DigitoAgencia"), c.AgenciaDigito());
    w.Texto(sConta, QStringLiteral("DigitoVerificadorAgenciaConta"), c.DigitoVerificadorAgenciaConta());

    const QString sBanco = QStringLiteral("BANCO");
    w.Inteiro(sBanco, QStringLiteral("Numero"), FBanco->Numero());
    // LerArqIni prefers this index to the bank number above whenever it is 1 or more, so this is
    // normally the value that brings the bank back.
    w.Inteiro(sBanco, QStringLiteral("IndiceDOZu"), int(FBanco->TipoCobranca()));
    w.Inteiro(sBanco, QStringLiteral("NumeroCorrespondente"), FBanco->NumeroCorrespondente());
    w.Inteiro(sBanco, QStringLiteral("VersaoArquivo"), FBanco->LayoutVersaoArquivo());
    w.Inteiro(sBanco, QStringLiteral("VersaoLote"), FBanco->LayoutVersaoLote());
    QString lOrientacoes;
    const TStringList &lLinhasOrientacao = FBanco->OrientacoesBanco();
    // A "|" follows each line, the last one included: the lines "a" and "b" are stored as "a|b|".
    // On reading, Linhas turns each mark back into a line break.
    for (int i = 0; i < lLinhasOrientacao.Count(); ++i)
        lOrientacoes += lLinhasOrientacao.Strings(i) + u'|';
    w.Texto(sBanco, QStringLiteral("OrientacoesBanco"), lOrientacoes);
    // This sequence number and the return file's name go out only; LerArqIni looks at neither key.
    w.Inteiro(sBanco, QStringLiteral("NumeroArquivo"), FNumeroArquivo);
    w.Texto(sBanco, QStringLiteral("NomeArqRetorno"), FNomeArqRetorno);
    w.Texto(sBanco, QStringLiteral("LocalPagamento"), FBanco->LocalPagamento());
    w.Inteiro(sBanco, QStringLiteral("CasasDecimaisMoraJuros"), FBanco->CasasDecimaisMoraJuros());
    w.Texto(sBanco, QStringLiteral("DensidadeGravacao"), FBanco->DensidadeGravacao());
    w.Texto(sBanco, QStringLiteral("CIP"), FBanco->CIP());
    w.Texto(sBanco, QStringLiteral("PrefixArqRemessa"), FPrefixArqRemessa);
    // Keeps the mapping LerArqIni expects: 0 for c240 and 1 for the other layout.
    w.Inteiro(sBanco, QStringLiteral("CNAB"), FLayoutRemessa == c240 ? 0 : 1);
    // The options are written under BANCO, the section read last. If the base file also has a
    // BoletoConfig with the same keys, these values prevail on the next read.
    w.Logico(sBanco, QStringLiteral("Homologacao"), FHomologacao);
    w.Logico(sBanco, QStringLiteral("ImprimirMensagemPadrao"), FImprimirMensagemPadrao);
    w.Logico(sBanco, QStringLiteral("LeCedenteRetorno"), FLeCedenteRetorno);
    w.Logico(sBanco, QStringLiteral("LerNossoNumeroCompleto"), FLerNossoNumeroCompleto);
    w.Logico(sBanco, QStringLiteral("RemoveAcentosArqRemessa"), FRemoveAcentosArqRemessa);

    const QString sArquivos = QStringLiteral("ARQUIVOS");
    const TDOZuArquivos &a = FConfiguracoes->Arquivos();
    w.Inteiro(sArquivos, QStringLiteral("LogNivel"), int(a.LogNivel()));
    w.Texto(sArquivos, QStringLiteral("PathGravarRegistro"), a.PathGravarRegistro());
    w.Texto(sArquivos, QStringLiteral("NomeArquivoLog"), a.NomeArquivoLog());

    const QString sWS = QStringLiteral("WEBSERVICE");
    const TDOZuCedenteWS &cws = c.CedenteWS();
    const TDOZuWebService &ws = FConfiguracoes->WebService();
    w.Texto(sWS, QStringLiteral("ClientID"), cws.ClientID());
    // Secrets are sealed on every write, so one that was read from an older plain INI leaves here
    // in sealed form. The text is converted to UTF-8, as the reading side expects.
    w.Segredo(sWS, QStringLiteral("ClientSecret"), cws.ClientSecret().toUtf8());
    w.Segredo(sWS, QStringLiteral("KeyUser"), cws.KeyUser().toUtf8());
    w.Logico(sWS, QStringLiteral("IndicadorPix"), cws.IndicadorPix());
    w.Texto(sWS, QStringLiteral("Scope"), cws.Scope());
    w.Inteiro(sWS, QStringLiteral("Ambiente"), int(ws.Ambiente()));
    w.Inteiro(sWS, QStringLiteral("SSLHttpLib"), int(ws.SSLHttpLib()));
    w.Inteiro(sWS, QStringLiteral("SSLCryptLib"), int(ws.SSLCryptLib()));
    w.Inteiro(sWS, QStringLiteral("SSLXmlSignLib"), int(ws.SSLXmlSignLib()));
    w.Inteiro(sWS, QStringLiteral("SSLType"), int(ws.SSLType()));
    w.Texto(sWS, QStringLiteral("ArquivoCRT"), ws.ArquivoCRT());
    w.Texto(sWS, QStringLiteral("ArquivoKEY"), ws.ArquivoKEY());
    w.Texto(sWS, QStringLiteral("ArquivoPFX"), ws.ArquivoPFX());
    // The password is already held as bytes, so it needs no conversion before sealing.
    w.Segredo(sWS, QStringLiteral("Senha"), ws.Senha());

    if (!SomenteConfig) {
        for (int i = 0; i < FListadeBoletos.Count(); ++i) {
            TDOZuTitulo &t = *FListadeBoletos.GetObject(i);
            // The list counts from 0 and the sections from 1, which gives the unbroken numbering
            // the reading loop depends on.
            const QString s = QStringLiteral("Titulo%1").arg(i + 1);
            w.Texto(s, QStringLiteral("Sacado.Nome"), t.Sacado().NomeSacado());
            w.Texto(s, QStringLiteral("Sacado.CNPJCPF"), t.Sacado().CNPJCPF());
            w.Data(s, QStringLiteral("Vencimento"), t.Vencimento());
            // Some of these keys report what happened to a title, such as registration, credit and
            // amounts received. LerArqIni does not read them back.
            w.Data(s, QStringLiteral("DataRegistro"), t.DataRegistro());
            w.Data(s, QStringLiteral("DataDocumento"), t.DataDocumento());
            // LerArqIni recognises a title by this key: a title with an empty number ends the
            // reading there, and the titles after it are not reached.
            w.Texto(s, QStringLiteral("NumeroDocumento"), t.NumeroDocumento());
            w.Data(s, QStringLiteral("DataProcessamento"), t.DataProcessamento());
            w.Texto(s, QStringLiteral("NossoNumero"), t.NossoNumero());
            w.Texto(s, QStringLiteral("NossoNumeroCorrespondente"), t.NossoNumeroCorrespondente());
            w.Texto(s, QStringLiteral("Carteira"), t.Carteira());
            w.Moeda(s, QStringLiteral("ValorDocumento"), t.ValorDocumento());
            w.Data(s, QStringLiteral("DataOcorrencia"), t.DataOcorrencia());
            w.Data(s, QStringLiteral("DataCredito"), t.DataCredito());
            w.Data(s, QStringLiteral("DataBaixa"), t.DataBaixa());
            w.Data(s, QStringLiteral("DataMoraJuros"), t.DataMoraJuros());
            w.Moeda(s, QStringLiteral("ValorDespesaCobranca"), t.ValorDespesaCobranca());
            w.Moeda(s, QStringLiteral("ValorAbatimento"), t.ValorAbatimento());
            w.Moeda(s, QStringLiteral("ValorDesconto"), t.ValorDesconto());
            w.Real(s, QStringLiteral("ValorMoraJuros"), t.ValorMoraJuros());
            w.Moeda(s, QStringLiteral("ValorIOF"), t.ValorIOF());
            w.Moeda(s, QStringLiteral("ValorOutrasDespesas"), t.ValorOutrasDespesas());
            w.Moeda(s, QStringLiteral("ValorOutrosCreditos"), t.ValorOutrosCreditos());
            w.Moeda(s, QStringLiteral("ValorRecebido"), t.ValorRecebido());
            w.Texto(s, QStringLiteral("SeuNumero"), t.SeuNumero());
            w.Texto(s, QStringLiteral("EMV"), t.QrCode().emv());
            // Written as the enumeration's name, not its ordinal, with the description under a
            // separate key, so the occurrence can be understood without knowing the ordinals.
            w.Texto(s, QStringLiteral("CodTipoOcorrencia"), EnumName(t.OcorrenciaOriginal().Tipo()));
            w.Texto(s, QStringLiteral("DescricaoTipoOcorrencia"), t.OcorrenciaOriginal().Descricao());
            const TStringList &lMotivos = t.DescricaoMotivoRejeicaoComando();
            // One key for each reason, counted from 1: three reasons give MotivoRejeicao1 to
            // MotivoRejeicao3, and none writes no key.
            for (int m = 0; m < lMotivos.Count(); ++m)
                w.Texto(s, QStringLiteral("MotivoRejeicao%1").arg(m + 1), lMotivos.Strings(m));
        }
    }

    // Each section: its name, its keys, an empty line.
    TStringList lSecoes;
    // The text is rebuilt from the memory object and not from the original lines, so sections
    // taken from the base file and those written above come out in one uniform layout.
    lIni.ReadSections(lSecoes);
    QStringList lTexto;
    for (int i = 0; i < lSecoes.Count(); ++i) {
        TStringList lValores;
        lIni.ReadSectionValues(lSecoes.Strings(i), lValores);
        lTexto << u'[' + lSecoes.Strings(i) + u']';
        for (int k = 0; k < lValores.Count(); ++k)
            lTexto << lValores.Strings(k);
        lTexto << QString();
    }
    // join puts breaks only between the items, so the last one is added here. A single section
    // "[A]" with "K=1" yields "[A]", "K=1" and an empty line, each closed by CR LF; with no
    // sections the result is empty text, not a lone break.
    return lTexto.join(QStringLiteral("\r\n")) + (lTexto.isEmpty() ? QString() : QStringLiteral("\r\n"));
}
