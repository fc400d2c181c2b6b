#pragma once
#include <QList>
#include "Exception.h"
#include "uT_TipoComumException.h"

// What went wrong at the database, so that callers can react without parsing
// the server's text (which they still get unchanged in Message()).
enum class TTipoErroBanco {
    Outro,
    UsuarioSenhaInvalido,  // wrong user name or password
    ConexaoPerdida,        // the server went away or the attachment was shut down
    ConflitoAtualizacao,   // 335544336: update conflict in a no-wait transaction
    ConflitoBloqueio,      // 335544345: lock conflict on a no-wait transaction; 335544510: lock time-out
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

// A save refused because another workstation got to the record first. Nothing of
// the save was written (the whole transaction rolled back) and the entity keeps
// what the operator typed. A validation, so every exception form shows its text.
class TExceptionConflitoGravacao : public TExceptionValidacao {
public:
    enum TTipo {
        RegistroAlterado,    // changed or deleted elsewhere since it was loaded: reload to go on
        GravacaoSimultanea,  // another workstation is saving it right now: saving again is safe
    };
    explicit TExceptionConflitoGravacao(TTipo pTipo, const QString &pTabela = QString())
        : TExceptionValidacao(Texto(pTipo)), FTipo(pTipo), FTabela(pTabela)
    {
    }

    TTipo Tipo() const { return FTipo; }
    QString Tabela() const { return FTabela; }
    // The question a screen adds when it offers to reload the record.
    static QString PerguntaRecarregar()
    {
        return QStringLiteral("Deseja recarregar o registro como está gravado agora? O que foi digitado será "
                              "descartado.");
    }
    static QString Texto(TTipo pTipo)
    {
        return pTipo == RegistroAlterado
                   ? QStringLiteral("Este registro foi alterado ou excluído em outra estação desde que foi aberto. "
                                    "Nada foi gravado.")
                   : QStringLiteral("Outra estação está gravando este registro neste momento. Nada foi gravado: "
                                    "tente gravar novamente.");
    }
    // A database error that is a conflict between workstations, as the save reports it;
    // false for any other error.
    static bool DeConflito(const std::exception &E, TTipo *pTipo = nullptr);

private:
    TTipo FTipo;
    QString FTabela;
};
