#pragma once
#include <QList>
#include "Exception.h"

// What went wrong at the database, so that callers can react without parsing
// the server's text (which they still get unchanged in Message()).
enum class TTipoErroBanco {
    Outro,
    UsuarioSenhaInvalido,  // wrong user name or password
    ConexaoPerdida,        // the server went away or the attachment was shut down
    ConflitoAtualizacao,   // 335544336: update conflict in a no-wait transaction
    ConflitoBloqueio,      // 335544345: lock conflict on a no-wait transaction
    BaseNaoEncontrada,     // the database file does not exist or cannot be opened
};

// An error raised by Firebird. Message() is the server's status text as Firebird
// formats it (later screens match substrings of it); GdsCode() its first error code.
class TExceptionBancoDados : public Exception {
public:
    TExceptionBancoDados(const QString &pMensagem, qint64 pGdsCode, TTipoErroBanco pTipo,
                         QList<qint64> pCodigos = {})
        : Exception(pMensagem), FGdsCode(pGdsCode), FTipo(pTipo), FCodigos(std::move(pCodigos))
    {
    }

    qint64 GdsCode() const { return FGdsCode; }
    TTipoErroBanco Tipo() const { return FTipo; }
    // Every gdscode of the status vector, in order; the first is GdsCode().
    const QList<qint64> &Codigos() const { return FCodigos; }
    bool ConexaoPerdida() const { return FTipo == TTipoErroBanco::ConexaoPerdida; }

    // The kind of a gdscode.
    static TTipoErroBanco TipoDoCodigo(qint64 pGdsCode);

private:
    qint64 FGdsCode = 0;
    TTipoErroBanco FTipo = TTipoErroBanco::Outro;
    QList<qint64> FCodigos;
};
