#pragma once
#include <QString>
#include <QStringList>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

// An e-mail account (EMAIL): the sender, the default subject and signature, the
// priority and format, and either an SMTP server with its login or an OAuth link
// to a Gmail or Outlook mailbox. The lists show texts and the row keeps codes;
// the password and the tokens are kept sealed under the credentials key and are
// never handed to a screen in clear.
class TCad_Email : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    static const QStringList &TextosPrioridade();
    static const QStringList &TextosFormato();
    static const QStringList &TextosAutenticacao();
    static const QStringList &TextosProvedor();
    // Code 4 of the authentication list.
    static constexpr int cOAuth = 4;

    // A typed password, sealed into SENHA; a blank one keeps what is stored.
    void DefinirSenha(const QString &pSenha);
    // The OAuth link's tokens, sealed (empty texts empty the columns).
    void DefinirTokens(const QString &pAccessToken, const QString &pRefreshToken);
    bool Vinculada() const;
    // The OAuth link's tokens in clear, for the provider.
    void Tokens(QString &pAccessToken, QString &pRefreshToken) const;
    // The page of the account's test message.
    static QString HtmlTeste();
    // A mailbox address decides the provider: Outlook (0), GMail (1), else -1.
    static int ProvedorDoEndereco(const QString &pEmail);
    // A company's printing parameters send NF-e through the account.
    static bool PadraoNFe(qint32 pEmailID);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord();

private:
    void DataSetBeforePost();
};

// The accounts' search: by code, by a piece of the name, or free text (the code or a piece of the name).
class TCns_Email : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FId = 0;
    QString FNome;
    QString FFiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
