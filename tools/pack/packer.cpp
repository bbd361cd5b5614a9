/*
 * Fills one PackJob from the folders of `content`, then writes its products. The order matters:
 * videos take the gallery and the sounds, guests take the gallery and the tables, and the checks
 * follow the story. Only the final Write is given `destination`.
 */
#include "pack/packer.h"

#include "pack/gallery.h"
#include "pack/guest_book.h"
#include "pack/schedule_checks.h"
#include "pack/story.h"
#include "pack/table_checks.h"
#include "pack/video.h"

namespace Nimbra::Pack {

Strings PackContent(const Path& content, const Path& portraits, const Path& destination) {
    PackJob job{DownloadGroups(content / "downloads.json")};
    job.Texts.Read(content / "texts");
    job.Tables.Read(content / "tables");
    job.Sounds.Emit(content / "sounds", job.Products);
    Gallery gallery(content, portraits);
    gallery.Emit(job.Products, job.Tables);
    EmitVideos(content / "videos", gallery, job.Sounds, job.Products);
    GuestBook(content / "guests", job.Tables).Emit(gallery, job);
    Story story(job);
    story.Read(content / "story");
    CheckTableReferences(job, story);
    CheckSchedule(job);

    for (const auto& file : Files::ListRecursive(content / "bundles")) {
        // The path below "bundles" is itself the target, so its folder names the bundle and the
        // file name the entry.
        job.Products.Add({file}, file.lexically_relative(content / "bundles"), {ReadSource(file)});
    }
    for (const auto& file : Files::List(content / "server")) {
        job.Products.AddServerFile(file.filename(), {ReadSource(file)});
    }
    job.Texts.Emit(job.Products);
    job.Tables.Emit(job.Products);
    job.Downloads.Emit(job.Products);
    return job.Products.Write(destination);
}

}  // namespace Nimbra::Pack
